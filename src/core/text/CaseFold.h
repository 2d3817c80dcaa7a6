// Case-insensitive matching of names the way Windows matches profile sections and keys:
// letter case is ignored for ASCII and for the accented Latin letters of the Central
// European code page (and of Latin-1, so Spanish and German names match too).
#pragma once

#include <string>
#include <string_view>

namespace zelvo {

char32_t FoldCase(char32_t codePoint);
// The UTF-8 text with every letter folded to lower case; invalid bytes stay as they are.
std::string FoldCase(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);

} // namespace zelvo
