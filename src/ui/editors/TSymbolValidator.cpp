/*
 * Turns a to d into capitals in place, then accepts the input only when it is within MaxLength and
 * every character is in Accepted. When Accepted is empty, a character must instead be 7-bit and
 * have a nonzero code in the symbol table.
 */
#include "editors/TSymbolValidator.h"

#include "config/Symbols.h"

namespace zelvo {

void TSymbolValidator::fixup(QString& input) const {
    for (QChar& ch : input)
        if (ch >= 'a' && ch <= 'd')
            ch = ch.toUpper();
}

bool TSymbolValidator::Takes(QChar ch) const {
    if (!Accepted.isEmpty())
        return Accepted.contains(ch);
    // Characters above 127 are refused before the cast to char, so the lookup only ever sees
    // ASCII.
    return ch.unicode() <= 127 && CodeOfSymbol(static_cast<char>(ch.unicode())) != 0;
}

QValidator::State TSymbolValidator::validate(QString& input, int&) const {
    fixup(input);
    if (input.size() > MaxLength)
        return Invalid;
    for (const QChar ch : input)
        if (!Takes(ch))
            return Invalid;
    return Acceptable;
}

} // namespace zelvo
