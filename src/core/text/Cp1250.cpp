/*
 * Converts between single bytes of code page 1250 and Unicode through one table of 128 code points
 * for bytes 0x80 to 0xFF; bytes below 0x80 stand for themselves. Decoding indexes the table and
 * encoding searches it. UTF-8 text is encoded either strictly, giving nothing for the whole text
 * at the first bad sequence or character with no byte, or with '?' in place of each such
 * character.
 */
#include "text/Cp1250.h"

#include <array>
#include <cstdint>

#include "text/Utf8.h"

namespace zelvo {

namespace {

// Bytes 0x80 to 0xFF; bytes below 0x80 are ASCII.
constexpr std::array<std::uint16_t, 128> Upper = {0x20AC, 0xF781, 0x201A, 0xF783, 0x201E, 0x2026, 0x2020, 0x2021, //
                                                  0xF788, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, //
                                                  0xF790, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
                                                  0xF798, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, //
                                                  0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, //
                                                  0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, //
                                                  0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, //
                                                  0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, //
                                                  0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, //
                                                  0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, //
                                                  0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, //
                                                  0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, //
                                                  0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, //
                                                  0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, //
                                                  0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, //
                                                  0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

} // namespace

char32_t Cp1250CodePoint(unsigned char byte) {
    // Byte 0x80 reads entry 0 and 0xFF reads entry 127, so no byte can fall outside the table.
    return byte < 0x80 ? byte : Upper[byte - 0x80];
}

std::optional<unsigned char> Cp1250Byte(char32_t codePoint) {
    if (codePoint < 0x80)
        return static_cast<unsigned char>(codePoint);
    // At most 128 comparisons per character; the first matching entry's position plus 0x80 is the
    // byte, and a code point found in no entry has no byte.
    for (std::size_t i = 0; i < Upper.size(); ++i)
        if (Upper[i] == codePoint)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

std::string Cp1250ToUtf8(std::string_view bytes) {
    std::string out;
    // A starting capacity only: each byte from 0x80 up takes two or three UTF-8 bytes, so the
    // string may still grow.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (const char c : bytes)
        AppendUtf8(out, Cp1250CodePoint(static_cast<unsigned char>(c)));
    return out;
}

// Empty text gives an empty string, not nullopt.
std::optional<std::string> Utf8ToCp1250(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto codePoint = DecodeUtf8(text, pos);
        if (!codePoint)
            return std::nullopt;
        const auto byte = Cp1250Byte(*codePoint);
        if (!byte)
            return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

std::string Utf8ToCp1250Replacing(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto codePoint = DecodeUtf8(text, pos);
        const auto byte = codePoint ? Cp1250Byte(*codePoint) : std::nullopt;
        // Bad UTF-8 and characters the table lacks both become '?', so this conversion never
        // fails.
        out += byte ? static_cast<char>(*byte) : '?';
    }
    return out;
}

} // namespace zelvo
