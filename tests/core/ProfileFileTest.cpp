/*
 * Tests TProfileFile, a reader and editor of INI-style settings text that follows the Windows
 * profile rules for matching names, comments, duplicates and numbers. Parse builds the file from
 * bytes, and Value, Integer, Boolean, Entries and SectionNames query it. SetString and the Erase
 * calls edit it in place, and Serialise gives back the bytes with every untouched line kept
 * exactly as read. The encoding found at parse time governs which values an edit accepts. The disk
 * tests cover Read, Write and Update, where Update reads the file, runs one batch of edits and
 * writes only if every edit in the batch succeeded.
 */
#include <gtest/gtest.h>

#include "support/TTempDir.h"
#include "text/TProfileFile.h"

namespace zelvo {
namespace {

using test::ReadBytes;
using test::TTempDir;
using test::WriteBytes;

// Written by hand on a Windows machine: Windows-1250, CR LF, letter case as it came,
// comments, a key before any section, a duplicate key and a duplicate section.
constexpr std::string_view HandWritten = "stray=before any section\r\n"
                                         "; settings of the service notebook\r\n"
                                         "[COMMUNIC]\r\n"
                                         "  com = COM2:19200,N,8,1  \r\n"
                                         "Com=COM9:9600,N,8,1\r\n"
                                         "ModemInit=ATX3;comment? no, part of the value\r\n"
                                         "   ;Port=4\r\n"
                                         "IPHost=\"  quoted host  \"\r\n"
                                         "Empty=\r\n"
                                         "just a line\r\n"
                                         "\r\n"
                                         "[spojen\xCD]\r\n"
                                         "ACCLOG=42\r\n"
                                         "[Communic]\r\n"
                                         "Local=4\r\n";

// One parse of the hand-written sample feeds every lookup below, so each expectation pins one
// reading rule on the same input.
TEST(ProfileFile, ReadsAHandWrittenFileAsWindowsWould) {
    const TProfileFile file = TProfileFile::Parse(HandWritten);
    // Section and key names match without regard to case, and spaces around the key and the value
    // are trimmed. Of two keys that differ only in case, the first one wins.
    EXPECT_EQ(file.Value("Communic", "Com"), "COM2:19200,N,8,1"); // first of two, commas kept
    // A semicolon after the equals sign belongs to the value; only a line that starts with one is
    // a comment.
    EXPECT_EQ(file.Value("communic", "MODEMINIT"), "ATX3;comment? no, part of the value");
    // The line "   ;Port=4" starts with ';' after its spaces, so it is skipped whole and neither
    // "Port" nor ";Port" is found.
    EXPECT_EQ(file.Value("Communic", "Port"), std::nullopt); // commented out
    EXPECT_EQ(file.Value("Communic", ";Port"), std::nullopt);
    // A pair of surrounding double quotes is removed, and the spaces inside the quotes are kept.
    EXPECT_EQ(file.Value("Communic", "IPHost"), "  quoted host  ");
    // A key with nothing after '=' gives an empty string, not nullopt.
    EXPECT_EQ(file.Value("Communic", "Empty"), "");
    // A line without '=' defines no key.
    EXPECT_EQ(file.Value("Communic", "just a line"), std::nullopt);
    EXPECT_EQ(file.Value("Communic", "Local"), std::nullopt); // only the first section counts
    // Names are passed in UTF-8 and still match a section written in the file's single-byte
    // encoding, with case folded for accented letters too.
    EXPECT_EQ(file.Value("Spojení", "AccLog"), "42");         // "spojenÍ" in the file
    // A key written before the first section cannot be reached, not even through an empty section
    // name.
    EXPECT_EQ(file.Value("", "stray"), std::nullopt);
    EXPECT_EQ(file.Integer("Spojení", "AccLog", -1), 42);
    // Each section is listed once, spelled as it first appears and converted to UTF-8. The second
    // "[Communic]" adds nothing.
    EXPECT_EQ(file.SectionNames(), (std::vector<std::string>{"COMMUNIC", "spojenÍ"}));
    const auto entries = file.Entries("communic");
    // Four entries: com, ModemInit, IPHost and Empty. "Com" repeats "com", the comment and the
    // bare line define no key, and Local belongs to the ignored duplicate section.
    ASSERT_EQ(entries.size(), 4u);
    // Each entry keeps the key's spelling from the file, trimmed of spaces.
    EXPECT_EQ(entries[0], (std::pair<std::string, std::string>{"com", "COM2:19200,N,8,1"}));
}

// Integer accepts an optional sign and hex written as "$" or "0x". Anything else gives the
// fallback, including trailing text, a bare sign or prefix, a decimal point and decimal values
// outside 32 bits.
TEST(ProfileFile, IntegersAndBooleans) {
    struct TCase {
        const char* Value;
        int Expected;
    };
    // Hex is read as 32 bits and may wrap: "$FFFFFFFF" is -1. Decimal "2147483648" does not wrap
    // and falls back to 99.
    const TCase cases[] = {{"12", 12},
                           {" -1 ", -1},
                           {"+7", 7},
                           {"$FF", 255},
                           {"0x10", 16},
                           {"$FFFFFFFF", -1},
                           {"2147483647", INT32_MAX},
                           {"-2147483648", INT32_MIN},
                           {"2147483648", 99},
                           {"12abc", 99},
                           {"", 99},
                           {"-", 99},
                           {"0x", 99},
                           {"1.5", 99}};
    for (const TCase& c : cases) {
        // Each value is parsed alone as key K of section S, so one case cannot affect another.
        const TProfileFile file = TProfileFile::Parse(std::string("[S]\nK=") + c.Value + "\n");
        EXPECT_EQ(file.Integer("S", "K", 99), c.Expected) << c.Value;
    }
    // A boolean is true for any nonzero integer (C=-3 included), false for 0, and the fallback for
    // text that is no number or a missing key.
    const TProfileFile file = TProfileFile::Parse("[S]\nA=1\nB=0\nC=-3\nD=yes\n");
    EXPECT_TRUE(file.Boolean("S", "A", false));
    EXPECT_FALSE(file.Boolean("S", "B", true));
    EXPECT_TRUE(file.Boolean("S", "C", false));
    EXPECT_TRUE(file.Boolean("S", "D", true)); // not a number: the fallback
    EXPECT_FALSE(file.Boolean("S", "Missing", false));
}

// Edits keep the file's layout: a changed value stays on its own line, and a new key or section is
// added where Windows would put it.
TEST(ProfileFile, UpdatesInPlaceAndAppendsWhereWindowsDoes) {
    TProfileFile file = TProfileFile::Parse(HandWritten);
    // The key is matched case-insensitively against the first "com" line. Its indentation and " =
    // " spacing stay, and the old trailing spaces go with the old value.
    ASSERT_EQ(file.SetString("communic", "COM", "COM4:38400,E,7,2"), TProfileError::None);
    // A new key goes after the last non-blank line of the first matching section, ahead of the
    // blank line before the next section.
    ASSERT_EQ(file.SetString("Communic", "UDPPort", "80"), TProfileError::None);
    // The stored key keeps its spelling "ACCLOG"; only the value is replaced.
    ASSERT_EQ(file.SetString("Spojení", "AccLog", "-1"), TProfileError::None);
    // A section that does not exist yet is appended at the end of the file, after a blank line,
    // using the file's CRLF line ends.
    ASSERT_EQ(file.SetString("Panel", "Width", "447"), TProfileError::None);
    EXPECT_EQ(file.Serialise(), "stray=before any section\r\n"
                                "; settings of the service notebook\r\n"
                                "[COMMUNIC]\r\n"
                                "  com = COM4:38400,E,7,2\r\n"
                                "Com=COM9:9600,N,8,1\r\n"
                                "ModemInit=ATX3;comment? no, part of the value\r\n"
                                "   ;Port=4\r\n"
                                "IPHost=\"  quoted host  \"\r\n"
                                "Empty=\r\n"
                                "just a line\r\n"
                                "UDPPort=80\r\n"
                                "\r\n"
                                "[spojen\xCD]\r\n"
                                "ACCLOG=-1\r\n"
                                "[Communic]\r\n"
                                "Local=4\r\n"
                                "\r\n"
                                "[Panel]\r\n"
                                "Width=447\r\n");
}

// Line ends follow the file being edited: a LF-only file gets LF lines, and its last line gains a
// LF once another line follows it.
TEST(ProfileFile, KeepsLineEndsAndAFinalLineWithoutOne) {
    TProfileFile unix = TProfileFile::Parse("[A]\nx=1");
    ASSERT_EQ(unix.SetString("A", "y", "2"), TProfileError::None);
    EXPECT_EQ(unix.Serialise(), "[A]\nx=1\ny=2\n");

    // A changed last line that had no line end still has none afterwards.
    TProfileFile last = TProfileFile::Parse("[A]\r\nx=1");
    ASSERT_EQ(last.SetString("A", "x", "3"), TProfileError::None);
    EXPECT_EQ(last.Serialise(), "[A]\r\nx=3");

    // A default-constructed file has no line end to follow, so it uses CRLF.
    TProfileFile empty;
    ASSERT_EQ(empty.SetString("Set", "Lang", "Cz"), TProfileError::None);
    EXPECT_EQ(empty.Serialise(), "[Set]\r\nLang=Cz\r\n");
}

// Whatever form Serialise gives these values (spaces at the ends, quotes, '=', ';', '[' or a tab
// inside), parsing the result must return each one exactly.
TEST(ProfileFile, ValuesComeBackAsWritten) {
    const char* values[] = {
        "",       " leading",  "trailing ", "\"quoted\"",      "'single'",    "\"",
        "\"half", "a = b = c", "x;y",       "[not a section]", "tab\tinside", "Příliš žluťoučký kůň"};
    for (const char* value : values) {
        TProfileFile file;
        ASSERT_EQ(file.SetString("S", "K", value), TProfileError::None) << value;
        EXPECT_EQ(TProfileFile::Parse(file.Serialise()).Value("S", "K"), value) << value;
    }
}

// Each refused edit returns its error, also sets EditError, and leaves the serialised bytes
// unchanged.
TEST(ProfileFile, RefusedChangesLeaveTheFileAsItWas) {
    struct TCase {
        const char* Section;
        const char* Key;
        const char* Value;
        TProfileError Error;
    };
    // Values with a line break are refused, and so are key names that are empty, contain '=' or
    // start with a space, ';' or '['. Section names with ']' and text the file's encoding cannot
    // hold are refused too; the last case is not valid UTF-8.
    const TCase cases[] = {
        {"S", "K", "two\r\nlines", TProfileError::BadValue},
        {"S", "a=b", "v", TProfileError::BadName},
        {"S", "", "v", TProfileError::BadName},
        {"S", " K", "v", TProfileError::BadName},
        {"S", ";K", "v", TProfileError::BadName},
        {"S", "[K", "v", TProfileError::BadName},
        {"S]", "K", "v", TProfileError::BadName},
        {"S", "K", "Año", TProfileError::Unrepresentable},
        {"S", "K", "bad\xFF", TProfileError::Unrepresentable},
    };
    for (const TCase& c : cases) {
        TProfileFile file = TProfileFile::Parse("[S]\r\nK=old\r\n");
        EXPECT_EQ(file.SetString(c.Section, c.Key, c.Value), c.Error) << c.Key << " " << c.Value;
        EXPECT_EQ(file.EditError(), c.Error);
        EXPECT_EQ(file.Serialise(), "[S]\r\nK=old\r\n");
    }
}

// A UTF-8 byte order mark selects UTF-8, so text refused in a single-byte file is accepted here,
// and the mark is written back.
TEST(ProfileFile, Utf8FilesStayUtf8) {
    TProfileFile file = TProfileFile::Parse("\xEF\xBB\xBF[Texty]\r\n1=Año\r\n");
    EXPECT_EQ(file.Encoding(), TProfileEncoding::Utf8);
    EXPECT_EQ(file.Value("texty", "1"), "Año");
    ASSERT_EQ(file.SetString("Texty", "2", "Señal"), TProfileError::None);
    EXPECT_EQ(file.Serialise(), "\xEF\xBB\xBF[Texty]\r\n1=Año\r\n2=Señal\r\n");

    // Invalid bytes in a UTF-8 file are reported, shown as U+FFFD and kept on disk.
    TProfileFile damaged = TProfileFile::Parse("\xEF\xBB\xBF[A]\r\nx=caf\xE9\r\ny=1\r\n");
    // Damage reports the bad encoding, but the file still parses.
    EXPECT_EQ(damaged.Damage(), TProfileError::BadEncoding);
    EXPECT_EQ(damaged.Value("A", "x"), "caf\uFFFD");
    // Editing another key leaves the undecodable bytes on disk as they were read.
    ASSERT_EQ(damaged.SetString("A", "y", "2"), TProfileError::None);
    EXPECT_EQ(damaged.Serialise(), "\xEF\xBB\xBF[A]\r\nx=caf\xE9\r\ny=2\r\n");
}

// Bytes that the code page leaves unassigned must not be lost when another key is changed.
TEST(ProfileFile, UndefinedCodePageBytesSurviveAnUpdate) {
    const std::string odd = "[A]\r\nname=\x81\x83\x88\x90\x98\r\nx=1\r\n";
    TProfileFile file = TProfileFile::Parse(odd);
    ASSERT_EQ(file.SetString("A", "x", "2"), TProfileError::None);
    EXPECT_EQ(file.Serialise(), "[A]\r\nname=\x81\x83\x88\x90\x98\r\nx=2\r\n");
    // Read and written back as a value, the bytes still survive.
    const auto value = file.Value("A", "name");
    ASSERT_TRUE(value);
    // Writing the decoded value back under a new key gives the same raw bytes, so the value
    // survives a round trip through UTF-8.
    ASSERT_EQ(file.SetString("A", "copy", *value), TProfileError::None);
    EXPECT_EQ(TProfileFile::Parse(file.Serialise()).Value("A", "copy"), value);
    EXPECT_NE(file.Serialise().find("copy=\x81\x83\x88\x90\x98\r\n"), std::string::npos);
}

// Both erase calls match names case-insensitively and return false when there is nothing to
// remove. Erasing a section removes its header and its keys.
TEST(ProfileFile, EraseKeyAndSection) {
    TProfileFile file = TProfileFile::Parse("[Memo]\r\nline 1=.\r\nline 2=.\r\n[Spojení]\r\nPbx=1\r\n");
    EXPECT_TRUE(file.EraseKey("memo", "LINE 1"));
    EXPECT_FALSE(file.EraseKey("Memo", "line 9"));
    EXPECT_TRUE(file.EraseSection("MEMO"));
    EXPECT_FALSE(file.EraseSection("Memo"));
    EXPECT_EQ(file.Serialise(), "[Spojení]\r\nPbx=1\r\n");
}

// Reading a missing file is not an error: Exists is false and the file is empty.
TEST(ProfileFileOnDisk, MissingFileReadsEmptyAndTheFirstWriteCreatesIt) {
    TTempDir dir;
    const auto path = dir / "zelvo.INI";
    const TProfileRead read = TProfileFile::Read(path);
    EXPECT_FALSE(read.Exists);
    EXPECT_EQ(read.Error, TProfileError::None);
    EXPECT_FALSE(read.File.Value("Set", "Lang"));

    // Update on a missing path creates the file with the edit, using CRLF.
    EXPECT_EQ(TProfileFile::Update(path, [](TProfileFile& file) { file.SetString("Set", "Lang", "Cz"); }),
              TProfileError::None);
    EXPECT_EQ(ReadBytes(path), "[Set]\r\nLang=Cz\r\n");
    // The temporary file is gone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1);
}

// Update reads the file again before each batch, so edits made on disk between two batches are
// kept.
TEST(ProfileFileOnDisk, EveryBatchReadsTheFileAgain) {
    TTempDir dir;
    const auto path = dir / "site.pbx";
    WriteBytes(path, "[Spojen\xED]\r\nPbx=1234/56789\r\n");
    // The accented section name in UTF-8 matches the single-byte section in the file, and AccLog
    // is added after Pbx.
    ASSERT_EQ(TProfileFile::Update(path, [](TProfileFile& file) { file.SetString("Spojení", "AccLog", "5"); }),
              TProfileError::None);
    // Someone edits the file between two batches; the next batch keeps that edit.
    WriteBytes(path, ReadBytes(path) + "[Memo]\r\nnote=.\r\n");
    ASSERT_EQ(TProfileFile::Update(path, [](TProfileFile& file) { file.SetString("Spojení", "AccLog", "6"); }),
              TProfileError::None);
    EXPECT_EQ(ReadBytes(path), "[Spojen\xED]\r\nPbx=1234/56789\r\nAccLog=6\r\n[Memo]\r\nnote=.\r\n");
}

// Every failure comes back as an error code, and the file on disk keeps its previous contents.
TEST(ProfileFileOnDisk, FailuresAreReportedAndLoseNothing) {
    TTempDir dir;
    // No folder to write into.
    EXPECT_EQ(TProfileFile().Write(dir / "missing" / "zelvo.INI"), TProfileError::WriteFailed);

    // A refused edit writes nothing.
    const auto path = dir / "zelvo.INI";
    WriteBytes(path, "[Set]\r\nLang=Eng\r\n");
    // The first edit succeeds and the second is refused, so Update returns the refusal and writes
    // neither edit.
    EXPECT_EQ(TProfileFile::Update(path,
                                   [](TProfileFile& file) {
                                       file.SetString("Set", "Lang", "Cz");
                                       file.SetString("Set", "Name", "Año");
                                   }),
              TProfileError::Unrepresentable);
    EXPECT_EQ(ReadBytes(path), "[Set]\r\nLang=Eng\r\n");

    // A UTF-16 file is not understood and never overwritten.
    const std::string utf16("\xFF\xFE[\0S\0]\0", 8);
    WriteBytes(path, utf16);
    // An unsupported encoding is reported, and Serialise still returns the bytes unchanged.
    const TProfileRead read = TProfileFile::Read(path);
    EXPECT_EQ(read.Error, TProfileError::UnsupportedEncoding);
    EXPECT_EQ(read.File.Serialise(), utf16);
    // Update stops at the read error and never writes over the file.
    EXPECT_EQ(TProfileFile::Update(path, [](TProfileFile& file) { file.SetString("S", "K", "v"); }),
              TProfileError::UnsupportedEncoding);
    EXPECT_EQ(ReadBytes(path), utf16);

    // A folder in place of the file cannot be read.
    std::filesystem::create_directory(dir / "folder.INI");
    // A directory at the path is a read failure, and Update passes that failure on.
    EXPECT_EQ(TProfileFile::Read(dir / "folder.INI").Error, TProfileError::ReadFailed);
    EXPECT_EQ(TProfileFile::Update(dir / "folder.INI", [](TProfileFile&) {}), TProfileError::ReadFailed);
}

// Update through a symbolic link writes the target file and keeps the link itself as a link.
TEST(ProfileFileOnDisk, WritesThroughALinkToItsTarget) {
    TTempDir dir;
    const auto target = dir / "real.INI";
    const auto link = dir / "zelvo.INI";
    WriteBytes(target, "[Set]\r\nLang=Eng\r\n");
    std::filesystem::create_symlink(target, link);
    ASSERT_EQ(TProfileFile::Update(link, [](TProfileFile& file) { file.SetString("Set", "Lang", "De"); }),
              TProfileError::None);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(target), "[Set]\r\nLang=De\r\n");
}

} // namespace
} // namespace zelvo
