// What a person typed must fit the Windows-1250 code page before it goes into a file of the
// exchange world; this finds the character that does not, so a refusal can name it.
#pragma once

#include <QString>
#include <optional>

namespace zelvo {

// The first character of the text that the code page lacks; none when every one fits.
std::optional<char32_t> FirstOutsideCp1250(const QString& text);
// The character for a message: itself and its code ("☃ (U+2603)"), so an invisible one shows too.
QString DescribeCharacter(char32_t character);

} // namespace zelvo
