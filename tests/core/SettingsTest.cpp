/*
 * Tests how TSettings finds, reads and writes its profile file, and how DateTimeStamp converts the
 * update stamp. The SettingsFile fixture points a TSettings at a file in a fresh temporary folder,
 * and Loaded() runs the three Load calls as a new start of the program would. The tests cover
 * several cases: a missing file giving the defaults, a hand-written Windows file, and round trips
 * through each Save call. They also check every key that SettingsKeys() lists, values that are
 * clamped or replaced by defaults, failed and refused writes, and where LocateSettings puts the
 * file.
 */
#include <gtest/gtest.h>

#include <type_traits>
#include <variant>

#include "app/DateTimeStamp.h"
#include "app/TSettings.h"
#include "support/TTempDir.h"
#include "text/TProfileFile.h"

namespace zelvo {
namespace {

using test::ReadBytes;
using test::TTempDir;
using test::WriteBytes;

// Each test gets its own temporary folder, so Path never exists when a test starts.
class SettingsFile : public testing::Test {
protected:
    // The second argument is the folder that PbxRoot defaults to, as the first test shows by
    // comparing PbxRoot with Dir.Path().
    TSettings Make() const { return TSettings(TSettingsLocation{Path, {}, false, false}, Dir.Path()); }
    // Runs all three loads, so a test that reads back sees every group as a restarted program
    // would.
    TSettings Loaded() const {
        TSettings settings = Make();
        settings.LoadWindowSettings();
        settings.LoadSettings();
        settings.LoadPanelSettings();
        return settings;
    }
    TTempDir Dir;
    // The upper-case extension matches the name LocateSettings gives a new file beside the
    // program.
    std::filesystem::path Path = Dir / "zelvo.INI";
};

TEST_F(SettingsFile, AFirstStartGivesExactlyTheDefaults) {
    const TSettings s = Loaded();
    EXPECT_FALSE(std::filesystem::exists(Path)); // reading creates nothing
    // Placed stays false until a saved window size exists, as WrittenKeysSurviveARead shows.
    EXPECT_FALSE(s.Main.Placed);                 // the window then chooses its own first size
    EXPECT_EQ(s.Main.Width, 489);
    EXPECT_EQ(s.Main.Height, 348);
    EXPECT_EQ(s.Main.Left, 0);
    EXPECT_EQ(s.Main.Top, 0);
    EXPECT_EQ(s.Main.XSplit, 140);
    EXPECT_FALSE(s.Main.Isdn);
    EXPECT_FALSE(s.Main.Pbx);
    EXPECT_FALSE(s.Main.K7);
    EXPECT_EQ(s.Main.PbxRoot, Dir.Path().string());
    EXPECT_EQ(s.UpdateStamp, 0.0);
    EXPECT_EQ(s.Transfer.Lang, "Eng");
    EXPECT_EQ(s.Transfer.Interval, 10);
    EXPECT_EQ(s.Transfer.MaxError, 3);
    EXPECT_EQ(s.Transfer.TimeOut, 2000);
    EXPECT_EQ(s.Transfer.TimeOutUDP, 3000);
    EXPECT_EQ(s.Transfer.TimeOutISDN, 4000);
    EXPECT_EQ(s.Transfer.TimeOutDATA, 4000);
    EXPECT_EQ(s.Transfer.TimeOutSAVEPROG, 15000);
    EXPECT_EQ(s.Transfer.MaxNAK, 10);
    EXPECT_EQ(s.Comm.Port, 0);
    EXPECT_EQ(s.Comm.Com, "COM2:19200,N,8,1");
    EXPECT_EQ(s.Comm.Local, 2);
    EXPECT_EQ(s.Comm.Modem, "COM3:38400,N,8,1");
    EXPECT_EQ(s.Comm.ModemInit, "ATX3V1E1L1M3W2");
    EXPECT_EQ(s.Comm.ModemPrefix, "0");
    EXPECT_TRUE(s.Comm.ModemUsePrefix);
    EXPECT_TRUE(s.Comm.ModemTone);
    EXPECT_EQ(s.Comm.IP, "127.0.0.1");
    EXPECT_EQ(s.Comm.IPHost, "");
    EXPECT_EQ(s.Comm.IPPort, 1234);
    EXPECT_EQ(s.Comm.UDPHost, "192.168.1.10");
    EXPECT_EQ(s.Comm.UDPPort, 80);
    EXPECT_FALSE(s.Comm.ComTrace);
    EXPECT_EQ(s.AccLog, -1);
    EXPECT_EQ(s.TimeCyklus, 1000);
    EXPECT_EQ(s.Panel.Width, 447);
    EXPECT_EQ(s.Panel.Height, 220);
    EXPECT_EQ(s.Panel.Left, 0);
    EXPECT_EQ(s.Panel.Top, 0);
    EXPECT_EQ(s.Panel.Cyklus, 500);
    EXPECT_TRUE(s.LoadTechnicians().empty());

    // Timeouts divides each millisecond value by Interval, so one tick is Interval ms: 2000 / 10
    // gives 200, 15000 / 10 gives 1500 and 4000 / 10 gives 400, while RetryLimit is MaxError
    // unchanged.
    const TEngineTimeouts ticks = s.Timeouts();
    EXPECT_EQ(ticks.Answer, 200);
    EXPECT_EQ(ticks.RetryLimit, 3);
    EXPECT_EQ(ticks.SaveProgram, 1500);
    EXPECT_EQ(ticks.Data, 400);
    EXPECT_EQ(ticks.Isdn, 400);
    // 3000 ms of TimeOutUDP / 10 ms Interval gives 300 ticks.
    EXPECT_EQ(s.UdpAnswerTicks(), 300);
}

TEST_F(SettingsFile, AHandWrittenWindowsFileReadsAsOnWindows) {
    // Holds a comment line, CRLF ends, section and key names in mixed letter case, a duplicated
    // key, spaces around a value, a quoted value, a commented-out key, non-ASCII bytes in names
    // and values, and an empty value.
    WriteBytes(Path, "; service notebook of the Brno office\r\n"
                     "[MAIN]\r\n"
                     "width=640\r\n"
                     "Width=1\r\n"
                     "pbx=1\r\n"
                     "PBXRoot=C:\\Z\xE1kazn\xED"
                     "ci\\\r\n"
                     "[update]\r\n"
                     "YEAR=2024\r\nmonth=2\r\nDay=29\r\nHour=13\r\nMin=5\r\nSec=7\r\nMSec=250\r\n"
                     "[set]\r\n"
                     "LANG=Cz\r\n"
                     "Interval=20\r\n"
                     "TimeOut = 3000 \r\n"
                     "[COMMUNIC]\r\n"
                     "Com=COM4:38400,E,7,2\r\n"
                     ";Com=COM1:9600,N,8,1\r\n"
                     "ModemUsePrefix=0\r\n"
                     "IPHost=\"centrala.example\"\r\n"
                     "[SPOJEN\xCD]\r\n"
                     "AccLog=1234\r\n"
                     "[Technik]\r\n"
                     "Nov\xE1k=616263\r\n"
                     "NOV\xC1K=FFFFFFE1\r\n"
                     "Svoboda=\r\n");
    const TSettings s = Loaded();
    // The key appears twice in different case; the first one, 640, counts, so keys match without
    // regard to case.
    EXPECT_EQ(s.Main.Width, 640);
    EXPECT_TRUE(s.Main.Pbx);
    // A key missing from the file keeps its default.
    EXPECT_FALSE(s.Main.K7);
    // The backslashes, including the trailing one, are kept as written, and the non-ASCII bytes
    // are held as UTF-8 text.
    EXPECT_EQ(s.Main.PbxRoot, "C:\\Zákazníci\\");
    // The seven parts of the section are combined into one stamp, down to the milliseconds.
    EXPECT_EQ(DecodeDateTime(s.UpdateStamp).Year, 2024);
    EXPECT_EQ(DecodeDateTime(s.UpdateStamp).MSec, 250);
    EXPECT_EQ(s.Transfer.Lang, "Cz");
    EXPECT_EQ(s.Comm.Com, "COM4:38400,E,7,2");
    EXPECT_FALSE(s.Comm.ModemUsePrefix);
    // Surrounding double quotes are dropped from a value.
    EXPECT_EQ(s.Comm.IPHost, "centrala.example");
    // The section name differs from the written form in the case of a non-ASCII letter and still
    // matches.
    EXPECT_EQ(s.AccLog, 1234);
    // Spaces around the value are ignored: 3000 ms / 20 ms Interval gives 150 ticks.
    EXPECT_EQ(s.Timeouts().Answer, 150);
    // Of two names that differ only in case, the first and its spelling are kept; an empty value
    // still counts as an entry.
    EXPECT_EQ(s.LoadTechnicians(), (TSettings::TTechnicians{{"Novák", "616263"}, {"Svoboda", ""}}));
}

TEST_F(SettingsFile, WrittenKeysSurviveARead) {
    TSettings s = Loaded();
    // Placed is given as false here and still reads back true, because a saved window size sets
    // it.
    s.Main = {800, 600, 10, 20, 200, false, false, false, "/srv/sites", {}, false};
    // EncodeDateTime returns an empty optional for an invalid date, so the assertion guards the
    // dereference below.
    ASSERT_TRUE(EncodeDateTime({2025, 3, 7, 14, 5, 9, 123}));
    s.UpdateStamp = *EncodeDateTime({2025, 3, 7, 14, 5, 9, 123});
    s.Comm.Port = 4;
    s.Comm.Com = "COM1:57600,N,8,1";
    s.Comm.Local = 4;
    s.Comm.Modem = "/dev/ttyUSB0:115200,N,8,1";
    // A semicolon and double quotes inside the value must survive the write and the read.
    s.Comm.ModemInit = "AT&F;X3 \"quoted\"";
    // The leading space and the comma must survive as well.
    s.Comm.ModemPrefix = " 0,";
    s.Comm.ModemUsePrefix = false;
    s.Comm.ModemTone = false;
    s.Comm.IP = "10.0.0.7";
    s.Comm.IPHost = "pbx.example";
    s.Comm.IPPort = 4321;
    s.Comm.UDPHost = "10.0.0.8";
    s.Comm.UDPPort = 5000;
    s.Transfer.Interval = 4;
    s.Transfer.TimeOut = 900;
    s.Transfer.TimeOutUDP = 1200;
    s.AccLog = 777;
    s.Panel = {500, 300, 5, 6, 500};
    ASSERT_EQ(s.SaveWindowSettings(), TProfileError::None);
    ASSERT_EQ(s.SaveCommSettings(), TProfileError::None);
    ASSERT_EQ(s.SavePollTimes(), TProfileError::None);
    ASSERT_EQ(s.SaveAccountingPosition(false), TProfileError::None);
    ASSERT_EQ(s.SavePanelSettings(), TProfileError::None);
    ASSERT_EQ(s.SaveLanguage("Spa"), TProfileError::None);
    ASSERT_EQ(s.SaveLastFolder("/home/technik/Konfigurace"), TProfileError::None);
    ASSERT_EQ(s.SaveTechnicians({{"Dvořák", "31"}, {"Kühn", "32"}}), TProfileError::None);
    // A name matched without regard to case replaces the stored value, keeps the stored spelling,
    // and leaves the other entries in place.
    ASSERT_EQ(s.SaveTechnicians({{"dvořák", "33"}}), TProfileError::None); // replaces, keeps the spelling

    const TSettings r = Loaded();
    EXPECT_EQ(r.Main.Width, 800);
    EXPECT_EQ(r.Main.Height, 600);
    EXPECT_EQ(r.Main.Left, 10);
    EXPECT_EQ(r.Main.Top, 20);
    EXPECT_EQ(r.Main.XSplit, 200);
    EXPECT_EQ(r.Main.PbxRoot, "/srv/sites");
    EXPECT_EQ(r.Main.LastFolder, "/home/technik/Konfigurace");
    EXPECT_TRUE(r.Main.Placed); // a saved size rules from now on
    EXPECT_EQ(r.UpdateStamp, s.UpdateStamp);
    EXPECT_EQ(r.Transfer.Lang, "Spa");
    EXPECT_EQ(r.Comm.Port, 4);
    EXPECT_EQ(r.Comm.Com, s.Comm.Com);
    EXPECT_EQ(r.Comm.Local, 4);
    EXPECT_EQ(r.Comm.Modem, s.Comm.Modem);
    EXPECT_EQ(r.Comm.ModemInit, s.Comm.ModemInit);
    EXPECT_EQ(r.Comm.ModemPrefix, s.Comm.ModemPrefix);
    EXPECT_FALSE(r.Comm.ModemUsePrefix);
    EXPECT_FALSE(r.Comm.ModemTone);
    EXPECT_EQ(r.Comm.IP, "10.0.0.7");
    EXPECT_EQ(r.Comm.IPHost, "pbx.example");
    EXPECT_EQ(r.Comm.IPPort, 4321);
    EXPECT_EQ(r.Comm.UDPHost, "10.0.0.8");
    EXPECT_EQ(r.Comm.UDPPort, 5000);
    EXPECT_EQ(r.Transfer.Interval, 4);
    EXPECT_EQ(r.Transfer.TimeOut, 900);
    EXPECT_EQ(r.Transfer.TimeOutUDP, 1200);
    // The read-back values give 900 ms / 4 ms = 225 ticks.
    EXPECT_EQ(r.Timeouts().Answer, 225);
    EXPECT_EQ(r.AccLog, 777);
    EXPECT_EQ(r.Panel.Width, 500);
    EXPECT_EQ(r.Panel.Top, 6);
    EXPECT_EQ(r.LoadTechnicians(), (TSettings::TTechnicians{{"Dvořák", "33"}, {"Kühn", "32"}}));

    const std::string bytes = ReadBytes(Path);
    EXPECT_NE(bytes.find("[Spojen\xED]\r\nAccLog=777\r\n"), std::string::npos); // Windows-1250 on disk
    EXPECT_NE(bytes.find("ModemTone=0\r\n"), std::string::npos);                // booleans as 1 and 0
    // ComTrace and MaxError are only read, so no Save call puts them in the file.
    EXPECT_EQ(bytes.find("ComTrace"), std::string::npos);                       // never written
    EXPECT_EQ(bytes.find("MaxError"), std::string::npos);
}

// The value a key holds, as a file would hold it (booleans as 1 or 0).
std::string Shown(const TSettingsValue& value) {
    // TSettingsValue holds a pointer to the field; std::to_string turns a bool into 1 or 0, as the
    // file stores it.
    return std::visit(
        [](auto* held) {
            using T = std::remove_pointer_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::string>)
                return *held;
            else
                return std::to_string(*held);
        },
        value);
}

// Every key of the table, given a value other than its default, comes back with it: the
// written ones through their Save call, the ones the program never writes from the file as a
// technician would edit it. A key one side names differently, or a batch that leaves out its
// key, fails here.
TEST_F(SettingsFile, EveryKeyOfTheTableReadsBackAValueOtherThanItsDefault) {
    // defaults keeps every starting value, and given has each table key changed away from it.
    TSettings defaults = Make();
    TSettings given = Make();
    // zero holds default-built parts for the defaults; scratch only takes the first pass's changes
    // to the stamp parts, which the encoded date below replaces.
    TDateTimeParts zero;
    TDateTimeParts scratch;
    // key.Value points either into the settings or, for update-stamp keys, into the parts passed
    // with them.
    for (const TSettingsKey& key : SettingsKeys()) {
        std::visit(
            [](auto* value) {
                using T = std::remove_pointer_t<decltype(value)>;
                if constexpr (std::is_same_v<T, bool>)
                    *value = !*value;
                else if constexpr (std::is_same_v<T, int>)
                    *value += 7; // keeps a positive value positive
                else
                    *value += "x";
            },
            key.Value({given, scratch}));
    }
    // The stamp's parts are worked out from the stamp, so it gets a date whose every part differs.
    given.UpdateStamp = *EncodeDateTime({2031, 3, 7, 23, 59, 58, 999});
    TDateTimeParts givenStamp = DecodeDateTime(given.UpdateStamp);

    // A key left out of every one of these batches would be missing from the file and fail the
    // check below.
    ASSERT_EQ(given.SaveWindowSettings(), TProfileError::None);
    ASSERT_EQ(given.SaveLanguage(given.Transfer.Lang), TProfileError::None);
    ASSERT_EQ(given.SaveLastFolder(given.Main.LastFolder), TProfileError::None);
    ASSERT_EQ(given.SaveCommSettings(), TProfileError::None);
    ASSERT_EQ(given.SavePollTimes(), TProfileError::None);
    ASSERT_EQ(given.SaveAccountingPosition(false), TProfileError::None);
    ASSERT_EQ(given.SavePanelSettings(), TProfileError::None);
    TProfileFile file = TProfileFile::Read(Path).File;
    for (const TSettingsKey& key : SettingsKeys()) {
        // Keys marked Never are read but never written by the program.
        const bool written = key.Write != TSettingsWrite::Never;
        EXPECT_EQ(file.Value(key.Section, key.Name).has_value(), written) << key.Section << "/" << key.Name;
        // The program never writes these: a technician does, by hand.
        if (!written) {
            // These keys are written into the file in the form a technician would type them.
            ASSERT_EQ(file.SetString(key.Section, key.Name, Shown(key.Value({given, givenStamp}))),
                      TProfileError::None);
        }
    }
    // Writes the file back with the hand-added keys, before a fresh load reads it all.
    ASSERT_EQ(file.Write(Path), TProfileError::None);

    TSettings loaded = Loaded();
    TDateTimeParts loadedStamp = DecodeDateTime(loaded.UpdateStamp);
    for (const TSettingsKey& key : SettingsKeys()) {
        SCOPED_TRACE(std::string(key.Section) + "/" + key.Name);
        const std::string expected = Shown(key.Value({given, givenStamp}));
        // Proves that the change made in the first loop really moved this key off its default.
        EXPECT_NE(expected, Shown(key.Value({defaults, zero})));
        EXPECT_EQ(Shown(key.Value({loaded, loadedStamp})), expected);
    }
    // Placed is not a table key; the window save sets it.
    EXPECT_TRUE(loaded.Main.Placed);
}

TEST_F(SettingsFile, AccountingPositionOfASiteStaysOutOfTheSettings) {
    TSettings s = Loaded();
    s.AccLog = 55;
    s.Main.PbxRoot = "/srv/sites";
    // With true, AccLog is left out and only PBXRoot is written, so the new file holds the Main
    // section alone.
    ASSERT_EQ(s.SaveAccountingPosition(true), TProfileError::None);
    EXPECT_EQ(ReadBytes(Path), "[Main]\r\nPBXRoot=/srv/sites\r\n");
}

TEST_F(SettingsFile, ValuesThatWouldStopTheProgramTakeTheirDefaults) {
    struct TCase {
        const char* Set;
        int Answer; // ticks
        int Interval;
    };
    // A bad or non-positive Interval falls back to 10 ms, while Answer is TimeOut / Interval
    // clamped to 1..65535: 5 / 10 gives 0, which becomes 1, and 1000000000 / 10 becomes 65535.
    const TCase cases[] = {
        {"Interval=0\r\n", 200, 10},
        {"Interval=-5\r\n", 200, 10},
        {"Interval=x\r\n", 200, 10},
        {"TimeOut=0\r\n", 1, 10},
        {"TimeOut=5\r\n", 1, 10},
        {"TimeOut=-2000\r\n", 1, 10},
        {"TimeOut=1000000000\r\n", 65535, 10},
        {"Interval=1\r\nTimeOut=65536\r\n", 65535, 1},
        {"Interval=1\r\nTimeOut=65535\r\n", 65535, 1},
    };
    for (const TCase& c : cases) {
        // Cycle times of 0 and -1 are replaced by their defaults of 1000 and 500 ms.
        WriteBytes(Path, std::string("[Set]\r\n") + c.Set + "[Time]\r\nCyklus=0\r\n[Panel]\r\nCyklus=-1\r\n");
        const TSettings s = Loaded();
        EXPECT_EQ(s.Timeouts().Answer, c.Answer) << c.Set;
        EXPECT_EQ(s.Transfer.Interval, c.Interval) << c.Set;
        EXPECT_EQ(s.TimeCyklus, 1000);
        EXPECT_EQ(s.Panel.Cyklus, 500);
    }
    WriteBytes(Path, "[Set]\r\nMaxError=-4\r\n");
    // A negative MaxError is clamped to 0 retries rather than replaced by the default of 3.
    EXPECT_EQ(Loaded().Timeouts().RetryLimit, 0);
}

TEST_F(SettingsFile, AnInvalidUpdateStampIsTheZeroStamp) {
    // Each part is out of range: month 13, hour 25, 30 February in a leap year, year 0, 1000 ms
    // and a negative minute.
    const char* invalid[] = {"Month=13", "Hour=25", "Day=30\r\nMonth=2\r\nYear=2024", "Year=0", "MSec=1000", "Min=-1"};
    for (const char* part : invalid) {
        // The first of two equal keys counts, so the bad part goes first.
        WriteBytes(Path, std::string("[Update]\r\n") + part + "\r\nYear=2024\r\nMonth=5\r\nDay=1\r\n");
        EXPECT_EQ(Loaded().UpdateStamp, 0.0) << part;
    }
    // The zero stamp is written as its own parts and reads back as zero.
    std::filesystem::remove(Path);
    TSettings s = Loaded();
    ASSERT_EQ(s.SaveWindowSettings(), TProfileError::None);
    // 1899-12-30 at midnight is stamp 0, so the zero stamp is written as these parts.
    EXPECT_NE(ReadBytes(Path).find("Year=1899\r\nMonth=12\r\nDay=30\r\nHour=0\r\nMin=0\r\nSec=0\r\nMSec=0\r\n"),
              std::string::npos);
    EXPECT_EQ(Loaded().UpdateStamp, 0.0);
}

TEST(DateTimeStamp, EncodesAndDecodesLikeTheDigestExpects) {
    // Stamps count days from 1899-12-30 with the time of day as a fraction: 1900-01-01 at 12:00 is
    // 2 + 0.5 = 2.5, and one day before the start at 06:00 is -1 - 0.25 = -1.25.
    EXPECT_EQ(EncodeDateTime({1899, 12, 30, 0, 0, 0, 0}), 0.0);
    EXPECT_EQ(EncodeDateTime({1900, 1, 1, 12, 0, 0, 0}), 2.5);
    EXPECT_EQ(EncodeDateTime({1899, 12, 29, 6, 0, 0, 0}), -1.25);
    EXPECT_EQ(EncodeDateTime({2000, 1, 1, 0, 0, 0, 0}), 36526.0);
    const TDateTimeParts parts{2031, 3, 7, 23, 59, 59, 999};
    // A round trip keeps every part, down to the millisecond.
    const TDateTimeParts back = DecodeDateTime(*EncodeDateTime(parts));
    EXPECT_EQ(std::tie(back.Year, back.Month, back.Day, back.Hour, back.Min, back.Sec, back.MSec),
              std::tie(parts.Year, parts.Month, parts.Day, parts.Hour, parts.Min, parts.Sec, parts.MSec));
    // A stamp far outside the date range decodes to the zero stamp's year.
    EXPECT_EQ(DecodeDateTime(1e300).Year, 1899);
}

TEST_F(SettingsFile, AFailedWriteIsReportedOnceAndWrittenLater) {
    // The folder does not exist yet, so every write fails until it is created.
    const auto folder = Dir / "not yet";
    TSettings s(TSettingsLocation{folder / "zelvo.INI", {}, false, false}, Dir.Path());
    EXPECT_EQ(s.SaveLanguage("De"), TProfileError::WriteFailed);
    // The failed value is held as unsaved rather than dropped.
    EXPECT_TRUE(s.HasUnsavedValues());
    s.Comm.Com = "COM5:9600,N,8,1";
    EXPECT_EQ(s.SaveCommSettings(), TProfileError::WriteFailed);
    // TakeWriteError hands the error over once and then clears it.
    EXPECT_EQ(s.TakeWriteError(), TProfileError::WriteFailed);
    EXPECT_EQ(s.TakeWriteError(), std::nullopt);
    EXPECT_EQ(s.SaveLanguage("Cz"), TProfileError::WriteFailed);
    // Further failures are not reported again until a write succeeds.
    EXPECT_EQ(s.TakeWriteError(), std::nullopt); // reported already

    std::filesystem::create_directory(folder);
    s.Panel.Width = 321;
    // This successful save also writes the held values, with the latest language, Cz, winning over
    // De.
    ASSERT_EQ(s.SavePanelSettings(), TProfileError::None);
    EXPECT_FALSE(s.HasUnsavedValues());
    TSettings r(TSettingsLocation{folder / "zelvo.INI", {}, false, false}, Dir.Path());
    r.LoadSettings();
    r.LoadPanelSettings();
    EXPECT_EQ(r.Transfer.Lang, "Cz");
    EXPECT_EQ(r.Comm.Com, "COM5:9600,N,8,1");
    EXPECT_EQ(r.Panel.Width, 321);

    // After a success a new failure is reported again.
    std::filesystem::remove_all(folder);
    // The folder is gone again, so this write fails, and because a success came between, the
    // failure is reported anew.
    EXPECT_EQ(s.SaveLanguage("Eng"), TProfileError::WriteFailed);
    EXPECT_EQ(s.TakeWriteError(), TProfileError::WriteFailed);
}

TEST_F(SettingsFile, ARefusedValueIsReportedButNotRetried) {
    TSettings s = Loaded();
    // A name containing '=' is refused and is not held for retry; the error is still reported
    // once, and later saves go on working.
    EXPECT_EQ(s.SaveTechnicians({{"a=b", "1"}}), TProfileError::BadName);
    EXPECT_FALSE(s.HasUnsavedValues());
    EXPECT_EQ(s.TakeWriteError(), TProfileError::BadName);
    EXPECT_EQ(s.SaveLanguage("De"), TProfileError::None);
}

TEST(SettingsLocation, NextToTheProgramWhenWritableElsePerUserAndSeeded) {
    TTempDir dir;
    const auto program = dir / "opt" / "zelvo";
    std::filesystem::create_directories(program.parent_path());
    // A writability probe that always says no forces the per-user branch.
    const auto never = [](const std::filesystem::path&) { return false; };

    // With the default probe the program folder counts as writable, so the file sits beside the
    // program as its name plus .INI.
    const TSettingsLocation beside = LocateSettings(program, dir / "xdg", dir / "home");
    EXPECT_FALSE(beside.PerUser);
    EXPECT_EQ(beside.Path, dir / "opt" / "zelvo.INI");

    // A file from a Windows machine whose name differs in letter case is the settings file.
    WriteBytes(dir / "opt" / "ZELVO.ini", "[Set]\r\nLang=Cz\r\n");
    // An existing file whose name differs only in letter case is used as it is.
    EXPECT_EQ(LocateSettings(program, dir / "xdg", dir / "home").Path, dir / "opt" / "ZELVO.ini");
    std::filesystem::remove(dir / "opt" / "ZELVO.ini");

    // Read-only folder without a file: a per-user file, made only when first written.
    TSettingsLocation user = LocateSettings(program, dir / "xdg", dir / "home", never);
    EXPECT_TRUE(user.PerUser);
    // The per-user file lies in zelvo under the XDG config folder.
    EXPECT_EQ(user.Path, dir / "xdg" / "zelvo" / "zelvo.INI");
    EXPECT_FALSE(std::filesystem::exists(user.Path));
    TSettings settings(user, dir.Path());
    ASSERT_EQ(settings.SaveLanguage("De"), TProfileError::None);
    // The first write creates the missing folders and a file holding only that key.
    EXPECT_EQ(ReadBytes(user.Path), "[Set]\r\nLang=De\r\n");

    // A relative XDG_CONFIG_HOME is ignored, as the XDG rules say.
    EXPECT_EQ(LocateSettings(program, std::filesystem::path("rel"), dir / "home", never).Path,
              dir / "home" / ".config" / "zelvo" / "zelvo.INI");

    // An administrator's file next to the program seeds the per-user file.
    WriteBytes(dir / "opt" / "zelvo.INI", "[Main]\r\nPBX=1\r\n");
    // Without a home folder, the absolute XDG folder gives the per-user path, and the file beside
    // the program is copied there.
    const TSettingsLocation seeded = LocateSettings(program, dir / "xdg2", std::nullopt, never);
    EXPECT_EQ(ReadBytes(seeded.Path), "[Main]\r\nPBX=1\r\n");
    TSettings fromSeed(seeded, dir.Path());
    fromSeed.LoadWindowSettings();
    EXPECT_TRUE(fromSeed.Main.Pbx);
    ASSERT_EQ(fromSeed.SaveLanguage("Cz"), TProfileError::None);
    EXPECT_EQ(ReadBytes(dir / "opt" / "zelvo.INI"), "[Main]\r\nPBX=1\r\n");
    // Later writes go only to the copy, adding the new section after a blank line.
    EXPECT_EQ(ReadBytes(seeded.Path), "[Main]\r\nPBX=1\r\n\r\n[Set]\r\nLang=Cz\r\n");
}

} // namespace
} // namespace zelvo
