// Intel HEX into the software file, and the check of a software file before it is sent.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "support/TTempDir.h"
#include "upload/HexConversion.h"
#include "upload/IntelHex.h"
#include "upload/SoftwareFile.h"

namespace zelvo {
namespace {

// One record line with its checksum.
std::string Record(std::uint8_t type, std::uint16_t address, const std::vector<std::uint8_t>& data) {
    // Bytes go in record order: count, address high then low, type, data, then a checksum. For
    // Record(0, 0x1000, {1, 2, 3}) the bytes 03 10 00 00 01 02 03 add up to 0x19, so the checksum
    // is 0xE7 and the line is ":03100000010203E7".
    std::vector<std::uint8_t> bytes = {static_cast<std::uint8_t>(data.size()), static_cast<std::uint8_t>(address >> 8),
                                       static_cast<std::uint8_t>(address), type};
    bytes.insert(bytes.end(), data.begin(), data.end());
    std::uint8_t sum = 0;
    for (const std::uint8_t b : bytes)
        sum = static_cast<std::uint8_t>(sum + b);
    // Negating the 8-bit sum makes every byte of the record, checksum included, add up to zero
    // modulo 256.
    bytes.push_back(static_cast<std::uint8_t>(-sum));
    std::string line = ":";
    char pair[3];
    for (const std::uint8_t b : bytes) {
        // Three chars hold two hex digits and the terminator. %02X writes upper-case digits, so
        // Lower is needed to test lower-case input.
        std::snprintf(pair, sizeof pair, "%02X", b);
        line += pair;
    }
    return line + "\r\n";
}
// The type 1 record with no data; every text that should read Ok ends with it.
const std::string End = Record(1, 0, {});

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

TEST(IntelHex, RecordsAndTheirFaults) {
    struct Case {
        const char* Name;
        std::string Text;
        THexRead Expected;
    };
    const std::string data = Record(0, 0x1000, {1, 2, 3});
    std::string badSum = data;
    // The character three from the end is the checksum's low digit, just before "\r\n". For the
    // data record, "E7" becomes "E0", and the line no longer sums to zero.
    badSum[badSum.size() - 3] = badSum[badSum.size() - 3] == '0' ? '1' : '0';
    // 255 is the largest count that fits the one-byte count field.
    const std::vector<std::uint8_t> long255(255, 0x5A);
    // The image is 64 KiB: 0xFFF0 + 0x20 = 0x10010 runs past it. Zero type 4 and 2 records and a
    // type 5 record are accepted, but a type 4 record of 1 is not. The last case claims five data
    // bytes but carries only three.
    const std::vector<Case> cases = {
        {"data and end", data + End, THexRead::Ok},
        {"other lines are skipped", "; a comment\r\n" + data + "\r\n" + End, THexRead::Ok},
        {"lower-case digits", Lower(data) + End, THexRead::Ok},
        {"a record of 255 bytes", Record(0, 0x0100, long255) + End, THexRead::Ok},
        {"a zero extended address first",
         Record(4, 0, {0, 0}) + Record(2, 0, {0, 0}) + data + Record(5, 0, {0, 0, 0, 0}) + End, THexRead::Ok},
        {"a non-zero extended address", Record(4, 0, {0, 1}) + data + End, THexRead::BadRecord},
        {"a wrong checksum", badSum + End, THexRead::BadRecord},
        {"past 64 KiB", Record(0, 0xFFF0, std::vector<std::uint8_t>(0x20, 1)) + End, THexRead::BadRecord},
        {"no end record", data, THexRead::BadRecord},
        {"a count that does not fit the line", ":05100000010203E7\r\n" + End, THexRead::BadRecord},
    };
    for (const Case& c : cases) {
        std::istringstream text(c.Text);
        THexImage image;
        // Untouched bytes stay 0xFF, so image[0x1003] shows that only the record's three bytes
        // were written.
        image.fill(0xFF);
        EXPECT_EQ(ReadIntelHex(text, image), c.Expected) << c.Name;
        // Only successful texts that contain the record at 0x1000 are checked for content. The
        // 255-byte record writes elsewhere.
        if (c.Expected == THexRead::Ok && c.Text.find(data) != std::string::npos) {
            EXPECT_EQ(image[0x1000], 1) << c.Name;
            EXPECT_EQ(image[0x1002], 3) << c.Name;
            EXPECT_EQ(image[0x1003], 0xFF) << c.Name;
        }
    }
}

// Writes and reads whole files, as raw bytes, inside a temporary directory that belongs to each
// test.
struct Series {
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(Dir / name, std::ios::binary) << text;
    }
    std::vector<std::uint8_t> Read(const std::string& name) {
        std::ifstream in(Dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    test::TTempDir Dir;
};

TEST(HexConversion, ASeriesBecomesOneCheckedSoftwareFile) {
    Series s;
    // The extensions differ in case, yet all three are taken as one series that starts from the
    // first.
    s.Write("sw.H01", Record(0, 0x0000, {0xAA}) + End);
    s.Write("sw.h02", Record(0, 0x8000, {0xBB}) + Record(0, 0x0000, {0xCC}) + End);
    s.Write("sw.h03", Record(0, 0xFFFF, {0xDD}) + End);
    // With an empty output path, the result is written as sw.bin beside the first input.
    const THexConversionResult result = ConvertHexFiles(s.Dir / "sw.H01", {});
    ASSERT_EQ(result.Status, THexConversion::Ok);
    EXPECT_EQ(result.Files, 3u);
    const std::vector<std::uint8_t> file = s.Read("sw.bin");
    // 3 start bytes, all 64 KiB of the first file, only the upper 32 KiB (0x8000..0xFFFF) of each
    // later file, and 4 CRC bytes. So 0xCC at 0x0000 of the second file is dropped, and its 0xBB
    // at 0x8000 lands at 3 + 65536.
    ASSERT_EQ(file.size(), 3u + 65536 + 2 * 32768 + 4);
    EXPECT_EQ(file[3], 0xAA);
    EXPECT_EQ(file[3 + 65536], 0xBB) << "the second file's upper half follows";
    EXPECT_EQ(file[3 + 65536 + 32768 + 32767], 0xDD);
    const TSoftwareFileCheck check = CheckSoftwareFile(file);
    EXPECT_TRUE(check.HasStart);
    EXPECT_TRUE(check.CrcMatches);
    // The chunks cover only the 131072 image bytes, without the start and CRC bytes: 131072 / 256
    // = 512.
    EXPECT_EQ(check.Chunks, (65536u + 2 * 32768) / 256);

    // A single file of another extension is the whole series.
    s.Write("one.hex", Record(0, 0x0000, {0x11}) + End);
    EXPECT_EQ(ConvertHexFiles(s.Dir / "one.hex", s.Dir / "out.bin").Files, 1u);
    EXPECT_EQ(s.Read("out.bin").size(), 3u + 65536 + 4);
}

TEST(HexConversion, FailuresLeaveTheOldFileAndSayWhy) {
    Series s;
    s.Write("sw.bin", "the old software");
    s.Write("sw.h01", Record(0, 0, {1}) + End);
    s.Write("sw.h02", Record(0, 0, {1}) + End);
    // The third file has no records. The series fails on it, names it, and leaves the existing
    // sw.bin untouched.
    s.Write("sw.h03", "no records at all");
    const THexConversionResult bad = ConvertHexFiles(s.Dir / "sw.h01", {});
    EXPECT_EQ(bad.Status, THexConversion::BadRecord);
    EXPECT_EQ(bad.File, s.Dir / "sw.h03");
    const std::vector<std::uint8_t> old = s.Read("sw.bin");
    EXPECT_EQ(std::string(old.begin(), old.end()), "the old software");

    EXPECT_EQ(ConvertHexFiles(s.Dir / "missing.hex", {}).Status, THexConversion::BadRecord);
    s.Write("one.hex", Record(0, 0, {1}) + End);
    EXPECT_EQ(ConvertHexFiles(s.Dir / "one.hex", s.Dir / "one.hex").Status, THexConversion::SameFile);
    EXPECT_EQ(ConvertHexFiles(s.Dir / "one.hex", s.Dir / "no such folder" / "x.bin").Status,
              THexConversion::WriteFailed);
}

TEST(SoftwareFile, StartAndChecksum) {
    // Three start bytes, then 512 data bytes, which make two chunks of 256.
    std::vector<std::uint8_t> file = {'B', 'I', 'X'};
    file.resize(3 + 512, 7);
    std::vector<std::uint8_t> good = file;
    // The CRC is appended low byte first.
    const std::uint32_t crc = CheckSoftwareFile(good).Crc;
    for (int i = 0; i < 4; ++i)
        good.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
    // The CRC was taken before its own bytes joined the file, over the same two chunks.
    EXPECT_EQ(CheckSoftwareFile(good).Chunks, 2u);
    EXPECT_TRUE(CheckSoftwareFile(good).CrcMatches);
    std::vector<std::uint8_t> changed = good;
    changed[100] ^= 1;
    EXPECT_FALSE(CheckSoftwareFile(changed).CrcMatches);
    EXPECT_FALSE(CheckSoftwareFile(std::vector<std::uint8_t>{'B', 'I', 'X', 0, 0, 0}).CrcMatches) << "too short";
    // The start bytes are compared case-sensitively.
    good[0] = 'b';
    EXPECT_FALSE(CheckSoftwareFile(good).HasStart);
}

} // namespace
} // namespace zelvo
