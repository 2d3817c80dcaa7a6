#include "editors/TNameValidator.h"

#include "text/Cp1250.h"

namespace zelvo {

QValidator::State TNameValidator::validate(QString& input, int&) const {
    for (const char32_t codePoint : input.toUcs4()) {
        // A control character would end the name or garble the exchange's display.
        if (codePoint < 0x20 || codePoint == 0x7F || !Cp1250Byte(codePoint))
            return Invalid;
    }
    return Acceptable;
}

} // namespace zelvo
