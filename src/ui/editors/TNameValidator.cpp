#include "editors/TNameValidator.h"

#include "widgets/Cp1250Text.h"

namespace zelvo {

QValidator::State TNameValidator::validate(QString& input, int&) const {
    // A control character would end the name or garble the exchange's display.
    for (const char32_t codePoint : input.toUcs4())
        if (codePoint < 0x20 || codePoint == 0x7F)
            return Invalid;
    return FirstOutsideCp1250(input) ? Invalid : Acceptable;
}

} // namespace zelvo
