/*
 * Parses Intel HEX text line by line into a fixed 64 KiB image: each record line becomes bytes, is
 * checked for length and checksum, then is acted on by its type. Reading ends at the first
 * end-of-file record or the first bad record.
 */
#include "upload/IntelHex.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace zelvo {

namespace {

std::optional<std::uint8_t> HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return static_cast<std::uint8_t>(c - '0');
    if (c >= 'A' && c <= 'F')
        return static_cast<std::uint8_t>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return static_cast<std::uint8_t>(c - 'a' + 10);
    return std::nullopt;
}

// The bytes a record line spells after its colon; nothing when a pair is not hexadecimal.
std::optional<std::vector<std::uint8_t>> RecordBytes(const std::string& line) {
    // The colon is dropped and a trailing CR, space or tab removed, so CRLF files and padded lines
    // read alike.
    std::string digits = line.substr(1);
    while (!digits.empty() && (digits.back() == '\r' || digits.back() == ' ' || digits.back() == '\t'))
        digits.pop_back();
    if (digits.size() % 2 != 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const auto high = HexDigit(digits[i]);
        const auto low = HexDigit(digits[i + 1]);
        if (!high || !low)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(*high << 4 | *low));
    }
    return bytes;
}

enum RecordType : std::uint8_t {
    Data = 0,
    EndOfFile = 1,
    ExtendedSegment = 2,
    StartSegment = 3,
    ExtendedLinear = 4,
    StartLinear = 5
};

} // namespace

THexRead ReadIntelHex(std::istream& text, THexImage& image) {
    std::string line;
    while (std::getline(text, line)) {
        if (line.empty() || line[0] != ':')
            continue;
        const auto bytes = RecordBytes(line);
        // Count, two address bytes, type, the data and the checksum.
        if (!bytes || bytes->size() < 5 || bytes->size() != 5u + (*bytes)[0])
            return THexRead::BadRecord;
        // All bytes of a record, checksum included, add to zero mod 256: 03 00 30 00 02 33 7A 1E
        // sums to 0x100.
        std::uint8_t sum = 0;
        for (const std::uint8_t byte : *bytes)
            sum = static_cast<std::uint8_t>(sum + byte);
        if (sum != 0)
            return THexRead::BadRecord;
        const std::size_t count = (*bytes)[0];
        // The address is big-endian: bytes 00 30 give 0x0030.
        const std::size_t address = (*bytes)[1] << 8 | (*bytes)[2];
        const std::uint8_t type = (*bytes)[3];
        switch (type) {
        case Data:
            // A record may end exactly at 65536: 16 bytes at 0xFFF0 fit, 17 do not.
            if (address + count > image.size())
                return THexRead::BadRecord;
            // Data starts after count, address and type, at byte 4.
            std::copy_n(bytes->begin() + 4, count, image.begin() + static_cast<std::ptrdiff_t>(address));
            break;
        case EndOfFile:
            // Its data, if it carries any, counts like a data record's.
            if (address + count > image.size())
                return THexRead::BadRecord;
            std::copy_n(bytes->begin() + 4, count, image.begin() + static_cast<std::ptrdiff_t>(address));
            return THexRead::Ok;
        case ExtendedSegment:
        case ExtendedLinear:
            // An image is 64 KiB: only an extended address of zero keeps records inside it.
            for (std::size_t i = 0; i < count; ++i)
                if ((*bytes)[4 + i] != 0)
                    return THexRead::BadRecord;
            break;
        case StartSegment:
        case StartLinear:
            break;
        // Any other record type rejects the file.
        default:
            return THexRead::BadRecord;
        }
    }
    // Text that ends before an end-of-file record, an empty text included, is a bad file.
    return THexRead::BadRecord;
}

} // namespace zelvo
