/*
 * Builds the program's version word by passing major and minor through ToBcd, and prints a word's
 * high byte in decimal and its low byte as two hex digits, so 0x0170 reads 1.70.
 */
#include "config/Version.h"

#include <cstdio>

#include "config/Bytes.h"
#include "zelvo/Version.h"

namespace zelvo {

std::uint16_t ProgramVersionWord() {
    return static_cast<std::uint16_t>((ToBcd(ProgramVersionMajor) << 8) | ToBcd(ProgramVersionMinor));
}

std::string VersionText(std::uint16_t word) {
    char text[16];
    std::snprintf(text, sizeof text, "%d.%02x", word >> 8, word & 0xFF);
    return text;
}

} // namespace zelvo
