// Windows-1250, the code page of every file and wire text of the exchange world, converted
// to and from the program's UTF-8 at the edge.
//
// The code page leaves five bytes undefined (0x81, 0x83, 0x88, 0x90, 0x98). Files written by
// other programs may still hold them, and rewriting such a file must give its bytes back
// unchanged, so each of them decodes to a private-use code point (U+F700 + byte) that
// encodes back to the same byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelvo {

// Never fails: every byte has a code point.
std::string Cp1250ToUtf8(std::string_view bytes);
// nullopt when the text is not valid UTF-8 or holds a character the code page lacks.
std::optional<std::string> Utf8ToCp1250(std::string_view text);
// For what a person typed: a character the code page lacks, or a damaged sequence, becomes "?".
std::string Utf8ToCp1250Replacing(std::string_view text);
// The byte for one code point, nullopt when the code page lacks it.
std::optional<unsigned char> Cp1250Byte(char32_t codePoint);
char32_t Cp1250CodePoint(unsigned char byte);

} // namespace zelvo
