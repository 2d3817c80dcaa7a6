// UTF-8 is the program's one inner text form; files and the wire use Windows-1250 and are
// converted at the edge. These helpers are strict: overlong forms, surrogates and code
// points above U+10FFFF count as invalid, so a damaged file is noticed instead of guessed at.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zelvo {

inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

// The code point that starts at pos, advancing pos past it; nullopt (pos advanced by one
// byte) when the bytes there are no valid UTF-8.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t codePoint);
bool IsValidUtf8(std::string_view text);
// The text with every invalid byte replaced by U+FFFD.
std::string SanitiseUtf8(std::string_view text);

} // namespace zelvo
