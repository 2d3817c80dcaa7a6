/*
 * Decodes text by code point, surrogate pairs included, to find the first character Cp1250Byte
 * cannot map.
 */
#include "widgets/Cp1250Text.h"

#include <QList>

#include "text/Cp1250.h"

namespace zelvo {

std::optional<char32_t> FirstOutsideCp1250(const QString& text) {
    for (const char32_t character : text.toUcs4())
        if (!Cp1250Byte(character))
            return character;
    return std::nullopt;
}

QString DescribeCharacter(char32_t character) {
    // The code is padded to four upper-case hex digits, so é gives "é (U+00E9)".
    return QString::fromUcs4(&character, 1) +
           QStringLiteral(" (U+%1)").arg(static_cast<uint>(character), 4, 16, QChar('0')).toUpper();
}

} // namespace zelvo
