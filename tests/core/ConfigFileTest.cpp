// The configuration file: save and load, the other formats, damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "config/Symbols.h"
#include "config/TData.h"
#include "config/Version.h"
#include "engine/TransferOperations.h"
#include "file/ConfigFile.h"
#include "storage/SafeWrite.h"
#include "support/FileBytes.h"
#include "support/TModelRunner.h"
#include "support/TTempDir.h"

namespace zelvo {
namespace {

using test::AsFormat2;
using test::Resealed;
using test::T;

// Reads a whole file as bytes. A file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Tables that a block carries, compared over the bytes that travel.
void ExpectSameCarriedTables(const TData& a, const TData& b, bool withRouteNames = true) {
    // Only catalogue rows with a block id from 0 to 99 are compared, except port status. The
    // ringing tables are compared only over their first RingingTablesCarried bytes, and route
    // names can be left out by the caller, as the format 2 test does.
    for (const TTableRow& row : TableCatalogue) {
        if (row.BlockId < 0 || row.BlockId >= 100 || row.Id == TTableId::PortStatus)
            continue;
        if (row.Id == TTableId::RouteNames && !withRouteNames)
            continue;
        const std::size_t carried = row.Id == TTableId::RingingTables ? RingingTablesCarried : row.Size;
        const auto x = a.Table(row.Id).first(carried);
        const auto y = b.Table(row.Id).first(carried);
        EXPECT_TRUE(std::equal(x.begin(), x.end(), y.begin())) << row.Name;
    }
}

struct Files {
    // Host is declared first, so it is built before Data and Runner, which use it in this
    // initializer list. Reordering the members would hand them a host that is not yet built.
    Files() : Model(Setup()), Data(TImageVariant::Full, Host), Runner(Host, Model) {}
    // The default describes a version 0x0220 exchange with these line counts. Other tests pass
    // older versions.
    static sim::TExchangeSetup Setup(std::uint16_t version = 0x0220) {
        return sim::TExchangeSetup{.Version = version,
                                   .InternalLines = 12,
                                   .SystemPhones = 2,
                                   .ExternalLines = 4,
                                   .EmLines = 2,
                                   .IsdnChannels = 2};
    }
    // A second image loaded from a file, with the user's password typed.
    std::unique_ptr<TData> Load(const std::filesystem::path& path, TFileResult* result = nullptr) {
        // Each load gets a fresh image on the same host and a single password answer, the user
        // password held in Data, so the loaded image is expected at user level.
        auto loaded = std::make_unique<TData>(TImageVariant::Full, Host);
        Runner.Passwords = {{UserPassword(), false}};
        const TFileResult r = LoadFile(*loaded, path, Runner);
        if (result)
            *result = r;
        return loaded;
    }
    // The user password lies in GlobalSettings bytes 93..96 as four symbol codes.
    std::string UserPassword() const { return CodesToText(Data.Table(TTableId::GlobalSettings).subspan(93, 4), 4); }

    test::TTestHost Host;
    sim::TExchangeModel Model;
    TData Data;
    test::TModelRunner Runner;
    test::TTempDir Dir;
};

TEST(ConfigFile, SaveThenLoadGivesTheSameTablesAndPasswords) {
    Files f;
    ASSERT_TRUE(ReadConfiguration(f.Data, f.Runner));
    // The image is saved at supervisor level. Loading it back with the user password yields user
    // level, while the file's byte 3 still records the supervisor level it was saved at.
    f.Data.AccessLevel = Access::Supervisor;
    const auto path = f.Dir / "site.cfg";
    ASSERT_TRUE(SaveFile(f.Data, path, f.Runner).Ok());
    TFileResult result;
    const auto loaded = f.Load(path, &result);
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(loaded->AccessLevel, Access::User);
    ExpectSameCarriedTables(f.Data, *loaded);
    EXPECT_EQ(loaded->VersionWord(), ProgramVersionWord());

    const auto bytes = ReadBytes(path);
    EXPECT_EQ(bytes[3], Access::Supervisor);
    // The records never carry the passwords: they live in the trailer only.
    const auto global = f.Data.Table(TTableId::GlobalSettings);
    // The record is located by the first 89 bytes of GlobalSettings. The 8 bytes after them hold
    // codes 11 and 12, which read as "*#*#" and "#*#*" in the symbol alphabet.
    const auto record = std::search(bytes.begin(), bytes.end(), global.begin(), global.begin() + 89);
    ASSERT_NE(record, bytes.end());
    EXPECT_EQ(std::vector<std::uint8_t>(record + 89, record + 97),
              (std::vector<std::uint8_t>{11, 12, 11, 12, 12, 11, 12, 11}));
}

TEST(ConfigFile, ImagesOfOlderExchangesAreSavedUnderTheProgramsVersion) {
    for (std::uint16_t version : {0x0172, 0x0205}) {
        Files f;
        sim::TExchangeModel older(Files::Setup(version));
        test::TModelRunner runner(f.Host, older);
        ASSERT_TRUE(ReadConfiguration(f.Data, runner));
        const auto path = f.Dir / "older.cfg";
        ASSERT_TRUE(SaveFile(f.Data, path, f.Runner).Ok());
        // Byte 4 holds the high byte of the version word written to the file.
        EXPECT_EQ(ReadBytes(path)[4], ProgramVersionWord() >> 8);
        const auto loaded = f.Load(path);
        ExpectSameCarriedTables(f.Data, *loaded); // no second conversion on the way back
    }
}

TEST(ConfigFile, OtherFormatVersionsLoadLikeTheCurrentOne) {
    Files f;
    ASSERT_TRUE(ReadConfiguration(f.Data, f.Runner));
    const auto path = f.Dir / "current.cfg";
    ASSERT_TRUE(SaveFile(f.Data, path, f.Runner).Ok());
    const auto current = f.Load(path);
    // The saved file is rewritten in format 2, once with a trailer and once without. Both forms
    // must load to the same tables as the current-format load.
    for (bool withTrailer : {true, false}) {
        const auto older = f.Dir / "older.cfg";
        WriteBytes(older, AsFormat2(ReadBytes(path), withTrailer));
        TFileResult result;
        const auto loaded = f.Load(older, &result);
        ASSERT_TRUE(result.Ok()) << withTrailer;
        if (!withTrailer) { // without a trailer the records' placeholders stand for the passwords
            auto global = loaded->Table(TTableId::GlobalSettings);
            // Without a trailer, the user password reads back as the placeholder "#*#*". Copying
            // bytes 89..96 from the current load lets the rest of GlobalSettings still be
            // compared.
            EXPECT_EQ(CodesToText(global.subspan(93, 4), 4), "#*#*");
            std::copy_n(current->Table(TTableId::GlobalSettings).begin() + 89, 8, global.begin() + 89);
        }
        ExpectSameCarriedTables(*current, *loaded, false);
    }
}

TEST(ConfigFile, ImageWithoutOptionalLinesWritesNoRecordsForThem) {
    Files f;
    // Setting only this count byte on a fresh image, without reading any exchange, is enough for
    // BuildFileBytes to leave the optional tables out.
    f.Data.Table(TTableId::CapacityHeader)[2] = 4; // internal lines only
    const std::vector<std::uint8_t> bytes = BuildFileBytes(f.Data);
    const TFileInfo info = InspectFileBytes(bytes);
    EXPECT_TRUE(info.ChecksumGood);
    EXPECT_TRUE(info.RecordsEndCleanly);
    // Walks format 3 records from offset 11, just after the header, up to the 16-byte trailer.
    // Each record starts with a little-endian length covering the whole record, and its id sits at
    // offset 3. Ids 25..30, 34, 35 and 49 must not appear.
    for (std::size_t at = 11; at < bytes.size() - 16;) {
        const int id = bytes[at + 3];
        EXPECT_TRUE(id < 25 || id > 30) << id;
        EXPECT_NE(id, 34);
        EXPECT_NE(id, 35);
        EXPECT_NE(id, 49);
        at += bytes[at] | (bytes[at + 1] << 8);
    }
    TData loaded(TImageVariant::Full, f.Host);
    f.Runner.Passwords = {{"4629", false}};
    ASSERT_TRUE(LoadFileBytes(loaded, bytes, f.Runner).Ok());
    // A fresh image is the reference: tables the file did not carry must keep their initial
    // contents after the load.
    const TData factory(TImageVariant::Full);
    for (TTableId table :
         {TTableId::SystemPhones, TTableId::EmLines, TTableId::GsmLines, TTableId::IsdnLines, TTableId::IsdnLineAccess,
          TTableId::EmLineExtras, TTableId::GsmLineExtras, TTableId::GsmModules})
        EXPECT_TRUE(std::ranges::equal(loaded.Table(table), factory.Table(table))) << TableRow(table).Name;
}

// Copies every catalogue table, so a load can be checked to have changed nothing.
std::vector<std::vector<std::uint8_t>> AllTables(const TData& data) {
    std::vector<std::vector<std::uint8_t>> tables;
    for (const TTableRow& row : TableCatalogue)
        tables.emplace_back(data.Table(row.Id).begin(), data.Table(row.Id).end());
    return tables;
}

TEST(ConfigFile, DamagedFilesAreRefusedWithoutTouchingTheImage) {
    Files f;
    ASSERT_TRUE(ReadConfiguration(f.Data, f.Runner));
    // good is a complete current file, formatTwo is its format 2 form without a trailer, and
    // starts holds each record's offset.
    const auto good = BuildFileBytes(f.Data);
    const auto formatTwo = AsFormat2(good, false);
    const std::vector<std::size_t> starts = test::RecordStarts(good);
    ASSERT_GT(starts.size(), 2u);
    struct Case {
        std::string name;
        std::vector<std::uint8_t> bytes;
        TFileStatus status;
        int text;
    };
    auto changed = [](std::vector<std::uint8_t> bytes, std::size_t at, std::uint8_t value) {
        bytes[at] = value;
        return bytes;
    };
    // A record length in a file whose checksum is made to hold again: only the walk can tell.
    auto withLength = [&](std::size_t record, std::size_t length) {
        auto bytes = good;
        SetLe16(bytes, starts[record], static_cast<std::uint16_t>(length));
        return Resealed(bytes);
    };
    // The last record's length is moved by one in each direction, because its end must meet the
    // trailer exactly.
    const std::size_t last = starts.size() - 1;
    // Each case gives the expected status and the text id of the single message shown. Under 27
    // bytes means fewer than the 11 header bytes plus the 16 trailer bytes. ZC with format byte 1
    // is the oldest layout, which has its own status.
    std::vector<Case> cases = {
        {"one byte of a record", changed(good, 200, good[200] ^ 0x01), TFileStatus::Damaged, 2045},
        {"checksum", changed(good, good.size() - 16, good[good.size() - 16] ^ 0x80), TFileStatus::Damaged, 2045},
        {"under 27 bytes", std::vector<std::uint8_t>(good.begin(), good.begin() + 20), TFileStatus::Damaged, 2045},
        {"neither ZX nor ZC", changed(good, 0, 'Q'), TFileStatus::NotConfiguration, 9722},
        {"empty", {}, TFileStatus::NotConfiguration, 9722},
        {"oldest layout", {'Z', 'C', 1, 0}, TFileStatus::OldestLayout, 2007},
        {"record length 0", withLength(0, 0), TFileStatus::Damaged, 2045},
        {"record length 4, below its header", withLength(1, 4), TFileStatus::Damaged, 2045},
        {"record length 260, above the longest", withLength(1, 260), TFileStatus::Damaged, 2045},
        {"last record past the trailer", withLength(last, GetLe16(good, starts[last]) + 1u), TFileStatus::Damaged,
         2045},
        {"last record short of the trailer", withLength(last, GetLe16(good, starts[last]) - 1u), TFileStatus::Damaged,
         2045},
        {"format 2 without a trailer, record length 0", changed(formatTwo, 11, 0), TFileStatus::Damaged, 2045},
        {"format 2 without a trailer, record length 2", changed(formatTwo, 11, 2), TFileStatus::Damaged, 2045},
        {"format 2 without a trailer, cut inside a record",
         std::vector<std::uint8_t>(formatTwo.begin(), formatTwo.begin() + 100), TFileStatus::Damaged, 2045},
    };
    // The format byte lies outside the checksum.
    for (const std::uint8_t format : {0, 1, 2, 4, 0x33, 0xFF})
        cases.push_back(
            {"format byte " + std::to_string(format), changed(good, 2, format), TFileStatus::Damaged, 2045});
    // The same refusal is expected for a format 2 file with a trailer whose format byte claims
    // format 3.
    cases.push_back(
        {"format 2 file marked format 3", changed(AsFormat2(good, true), 2, 3), TFileStatus::Damaged, 2045});

    // An image that already holds a configuration shows whether anything of the file arrived.
    TData loaded(TImageVariant::Full, f.Host);
    // The target image is first read from the exchange, so any table a refused load wrote into
    // would differ from before.
    ASSERT_TRUE(ReadConfiguration(loaded, f.Runner));
    const auto before = AllTables(loaded);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.Runner.Messages.clear();
        // Messages, password answers and the supervisor level are reset before each case. Each
        // refusal must then drop the level to None, show exactly one message and leave every table
        // as it was.
        f.Runner.Passwords = {{"4629", false}};
        loaded.AccessLevel = Access::Supervisor;
        const TFileResult result = LoadFileBytes(loaded, c.bytes, f.Runner);
        EXPECT_EQ(result.Status, c.status);
        EXPECT_EQ(f.Runner.Messages.size(), 1u);
        EXPECT_EQ(f.Runner.Messages.empty() ? std::string() : f.Runner.Messages[0].Text, T(c.text));
        EXPECT_EQ(loaded.AccessLevel, Access::None);
        EXPECT_TRUE(AllTables(loaded) == before);
    }
    // The resealing itself leaves a good file good.
    f.Runner.Passwords = {{"4629", false}};
    EXPECT_TRUE(LoadFileBytes(loaded, Resealed(good), f.Runner).Ok());
}

TEST(ConfigFile, RecordsForServiceBlocksOrPartsOutsideTheTablesAreSkipped) {
    Files f;
    // A checksum-less file: the header, then hostile records, then one good record.
    std::vector<std::uint8_t> bytes = {'Z', 'C', 2, 0, 0x02, 0x20, 4, 0, 2, 0, 0};
    const std::vector<std::vector<std::uint8_t>> records = {
        {106, 0, 1, 2, 3},            // the reset command
        {15, 200, 1, 2, 3, 4},        // internal line 200
        {11, 2, 9, 9, 9},             // a third group record
        {10, 0, 1, 2, 3, 4, 5, 6, 7}, // emergency numbers
    };
    for (const auto& record : records) {
        bytes.push_back(static_cast<std::uint8_t>(record.size() + 1));
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    TData loaded(TImageVariant::Full, f.Host);
    const TData before(TImageVariant::Full);
    f.Runner.Passwords = {{"4629", false}};
    // The three skipped records must leave their tables at fresh values. The emergency numbers
    // record, with id 10, index 0 and data 1 to 7, must land so that byte 6 is 7.
    ASSERT_TRUE(LoadFileBytes(loaded, bytes, f.Runner).Ok());
    EXPECT_TRUE(std::ranges::equal(loaded.Table(TTableId::InternalLines), before.Table(TTableId::InternalLines)));
    EXPECT_TRUE(std::ranges::equal(loaded.Table(TTableId::GroupSwitchTimes), before.Table(TTableId::GroupSwitchTimes)));
    EXPECT_EQ(loaded.Table(TTableId::EmergencyNumbers)[6], 7);
}

TEST(ConfigFile, SavingNeverChangesThePasswordsAndAFailedSaveKeepsTheOldFile) {
    Files f;
    const auto path = f.Dir / "kept.cfg";
    ASSERT_TRUE(SaveFile(f.Data, path, f.Runner).Ok());
    const auto before = ReadBytes(path);
    const std::vector<std::uint8_t> passwords(f.Data.Table(TTableId::GlobalSettings).begin() + 89,
                                              f.Data.Table(TTableId::GlobalSettings).begin() + 97);

    // A folder that cannot be written: the save fails, says so, and leaves everything as it was.
    std::filesystem::permissions(f.Dir.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Changing a table first means that a save which did get through would alter the file.
    f.Data.Table(TTableId::EmergencyNumbers)[0] = 3;
    const bool writable = std::ofstream(f.Dir / "probe").good(); // root may write anyway
    const TFileResult result = SaveFile(f.Data, path, f.Runner);
    std::filesystem::permissions(f.Dir.Path(), std::filesystem::perms::owner_all);
    if (!writable) {
        EXPECT_EQ(result.Status, TFileStatus::WriteFailed);
        ASSERT_FALSE(f.Runner.Messages.empty());
        EXPECT_EQ(f.Runner.Messages.back().Caption, T(2031));
        // The configuration file's own text, then the path and the system's reason.
        EXPECT_EQ(f.Runner.Messages.back().Text.rfind(T(9700) + "\n", 0), 0u);
        EXPECT_EQ(ReadBytes(path), before);
    }
    const auto nowhere = f.Dir / "no" / "such" / "folder.cfg";
    // A path under folders that do not exist fails whatever the user's rights.
    const TFileResult missingFolder = SaveFile(f.Data, nowhere, f.Runner);
    EXPECT_EQ(missingFolder.Status, TFileStatus::WriteFailed);
    // The configuration file's own text, then the system's reason, which names the file.
    ASSERT_FALSE(f.Runner.Messages.empty());
    EXPECT_EQ(f.Runner.Messages.back().Text.rfind(T(9700) + "\n" + nowhere.string() + ": ", 0), 0u)
        << f.Runner.Messages.back().Text;
    // Neither save touched bytes 89..96 of GlobalSettings, and no file is left at the path
    // SavingPathOf gives for the target.
    EXPECT_TRUE(std::equal(passwords.begin(), passwords.end(), f.Data.Table(TTableId::GlobalSettings).begin() + 89));
    EXPECT_FALSE(std::filesystem::exists(SavingPathOf(f.Dir / "kept.cfg")));
}

// The file is saved at supervisor level, then saved again at user level. Answering no gives
// Cancelled and keeps the old bytes, while answering yes rewrites byte 3 as user. The third save,
// at the level now in the file, adds no question, so the count stays at 2.
TEST(ConfigFile, OverwritingAFileOfAnotherLevelAsksFirst) {
    Files f;
    const auto path = f.Dir / "level.cfg";
    f.Data.AccessLevel = Access::Supervisor;
    ASSERT_TRUE(SaveFile(f.Data, path, f.Runner).Ok());
    const auto before = ReadBytes(path);
    f.Data.AccessLevel = Access::User;
    f.Runner.AnswerYes = false;
    EXPECT_EQ(SaveFile(f.Data, path, f.Runner).Status, TFileStatus::Cancelled);
    ASSERT_EQ(f.Runner.Questions.size(), 1u);
    EXPECT_EQ(f.Runner.Questions[0].Caption, T(2010));
    EXPECT_EQ(f.Runner.Questions[0].FirstLine, T(2012));
    EXPECT_EQ(f.Runner.Questions[0].SecondLine, T(2014));
    EXPECT_EQ(ReadBytes(path), before);
    f.Runner.AnswerYes = true;
    EXPECT_TRUE(SaveFile(f.Data, path, f.Runner).Ok());
    EXPECT_EQ(ReadBytes(path)[3], Access::User);
    // Saving at the same level again asks nothing.
    EXPECT_TRUE(SaveFile(f.Data, path, f.Runner).Ok());
    EXPECT_EQ(f.Runner.Questions.size(), 2u);
}

TEST(ConfigFile, LoadingAsksForTheLevelUnlessInDeveloperMode) {
    struct DeveloperHost : test::TTestHost {
        bool DeveloperMode() const override { return true; }
    };
    Files f;
    const auto path = f.Dir / "access.cfg";
    ASSERT_TRUE(SaveFile(f.Data, path, f.Runner).Ok());

    TData wrongTwice(TImageVariant::Full, f.Host);
    // With these three answers the load itself succeeds yet grants no level. The last password
    // question carries texts 2008 and 2009.
    f.Runner.Passwords = {{"1111", false}, {"2222", false}, {"4629", false}};
    ASSERT_TRUE(LoadFile(wrongTwice, path, f.Runner).Ok());
    EXPECT_EQ(wrongTwice.AccessLevel, Access::None);
    EXPECT_EQ(f.Runner.PasswordQuestions.back().Caption, T(2008));
    EXPECT_EQ(f.Runner.PasswordQuestions.back().FirstLine, T(2009));

    // In developer mode the load grants supervisor level with no password answers left and asks no
    // further question.
    DeveloperHost developer;
    TData granted(TImageVariant::Full, developer);
    f.Runner.Passwords.clear();
    const std::size_t asked = f.Runner.PasswordQuestions.size();
    ASSERT_TRUE(LoadFile(granted, path, f.Runner).Ok());
    EXPECT_EQ(granted.AccessLevel, Access::Supervisor);
    EXPECT_EQ(f.Runner.PasswordQuestions.size(), asked);
}

TEST(ConfigFile, ShortDialEntriesOfOlderSoftwareAreConverted) {
    Files f;
    // Older form: name, 0xFF, number, 0xFF. Entry 1 lacks its second mark; entry 2 would run
    // past the pool.
    auto pool = f.Data.Table(TTableId::SpeedDialPool);
    // Each older field ends in 0xFF. Converted, it gets a leading length that counts itself, so
    // "Ann" becomes 4 'A' 'n' 'n' and 1 2 3 becomes 4 1 2 3.
    const std::vector<std::uint8_t> older = {'A', 'n', 'n', 0xFF, 1, 2, 3, 0xFF};
    std::ranges::copy(older, pool.begin());
    std::fill_n(pool.begin() + 20, 100, 5);
    pool[20] = 'B';
    pool[21] = 0xFF;
    auto index = f.Data.Table(TTableId::CommonSpeedDialIndex);
    // Index entries are big-endian 16-bit pool offsets. The entries pointing at 20 and at
    // pool.size() - 3 cannot be converted and read back as 0xFFFF, while both entries at 0 keep 0.
    SetBe16(index, 0, 0);
    SetBe16(index, 2, 20);
    SetBe16(index, 4, static_cast<std::uint16_t>(pool.size() - 3));
    SetBe16(index, 6, 0); // a second reference to the same entry is converted once
    auto bytes = BuildFileBytes(f.Data);
    // Pretend an older program saved it: version 2.05 in a file without a checksum.
    bytes.erase(bytes.end() - 16, bytes.end());
    bytes[1] = 'C';
    bytes[4] = 0x02;
    bytes[5] = 0x05;
    TData loaded(TImageVariant::Full, f.Host);
    f.Runner.Passwords = {{"4629", false}};
    ASSERT_TRUE(LoadFileBytes(loaded, bytes, f.Runner).Ok());
    const auto converted = loaded.Table(TTableId::SpeedDialPool);
    EXPECT_EQ(std::vector<std::uint8_t>(converted.begin(), converted.begin() + 8),
              (std::vector<std::uint8_t>{4, 'A', 'n', 'n', 4, 1, 2, 3}));
    const auto loadedIndex = loaded.Table(TTableId::CommonSpeedDialIndex);
    EXPECT_EQ(GetBe16(loadedIndex, 0), 0);
    EXPECT_EQ(GetBe16(loadedIndex, 2), 0xFFFF);
    EXPECT_EQ(GetBe16(loadedIndex, 4), 0xFFFF);
    EXPECT_EQ(GetBe16(loadedIndex, 6), 0);
}

// A supervisor-level save inspects as ZX, format 3, access level 1, with a good checksum and
// records that end cleanly. Format byte 4 is unknown and spoils the record walk, and flipping byte
// 100 spoils the checksum. ZC with format 1 is the oldest layout, and any other start leaves
// Format empty.
TEST(ConfigFile, InspectDescribesAFile) {
    Files f;
    f.Data.AccessLevel = Access::Supervisor;
    auto bytes = BuildFileBytes(f.Data);
    TFileInfo info = InspectFileBytes(bytes);
    EXPECT_EQ(info.Format, "ZX");
    EXPECT_EQ(info.FormatVersion, 3);
    EXPECT_EQ(info.AccessLevel, 1);
    EXPECT_TRUE(info.ChecksumGood);
    EXPECT_GT(info.Records, 40u);
    EXPECT_TRUE(info.KnownFormat);
    EXPECT_TRUE(info.RecordsEndCleanly);
    bytes[2] = 4;
    EXPECT_FALSE(InspectFileBytes(bytes).KnownFormat);
    EXPECT_FALSE(InspectFileBytes(bytes).RecordsEndCleanly);
    bytes[2] = 3;
    bytes[100] ^= 1;
    EXPECT_FALSE(InspectFileBytes(bytes).ChecksumGood);
    EXPECT_TRUE(InspectFileBytes(std::vector<std::uint8_t>{'Z', 'C', 1, 0}).Oldest);
    EXPECT_TRUE(InspectFileBytes(std::vector<std::uint8_t>{'P', 'K'}).Format.empty());
}

} // namespace
} // namespace zelvo
