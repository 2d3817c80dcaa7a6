/*
 * Builds trace lines as upper-case hex: the sequence byte and at most three request bytes, or at
 * most four frame bytes.
 */
#include "link/TraceLines.h"

#include <algorithm>

namespace zelvo {

namespace {
void AppendHex(std::string& line, std::uint8_t byte) {
    constexpr char Digits[] = "0123456789ABCDEF";
    // High nibble first, so 0x3A appends "3A".
    line += Digits[byte >> 4];
    line += Digits[byte & 0x0F];
}
} // namespace

std::string OutTraceLine(std::uint8_t sequence, ConstBytes request) {
    std::string line = "Out:";
    AppendHex(line, sequence);
    // A one-byte request 0x05 with sequence 0x01 gives "Out:0105".
    for (std::uint8_t b : request.first(std::min<std::size_t>(request.size(), 3)))
        AppendHex(line, b);
    return line;
}

std::string InpTraceLine(ConstBytes frame) {
    std::string line = "Inp:";
    for (std::uint8_t b : frame.first(std::min<std::size_t>(frame.size(), 4)))
        AppendHex(line, b);
    return line;
}

} // namespace zelvo
