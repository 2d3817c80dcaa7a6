// The symbol edits: what the dialling alphabet and a password take, a to d shown as A to D.
#include <gtest/gtest.h>

#include "editors/TSymbolValidator.h"

namespace zelvo {
namespace {

TEST(SymbolValidator, TakesItsSetUpToItsLength) {
    struct TCase {
        const char* Set; // empty: the dialling alphabet
        const char* Typed;
        const char* Becomes;
        QValidator::State State;
    };
    const TCase cases[] = {
        {PasswordSymbols, "12ab", "12AB", QValidator::Acceptable},
        {PasswordSymbols, "*#cd", "*#CD", QValidator::Acceptable},
        {PasswordSymbols, "x", "x", QValidator::Invalid},
        {PasswordSymbols, "E", "E", QValidator::Invalid},
        {PasswordSymbols, "12345", "12345", QValidator::Invalid}, // one too many
        {"", "0a*#", "0A*#", QValidator::Acceptable},
        {"", "y", "y", QValidator::Invalid},
        {"", "\xC3\xA1", "\xC3\xA1", QValidator::Invalid}, // no letter beyond ASCII
    };
    for (const TCase& c : cases) {
        const TSymbolValidator validator(4, nullptr, QString::fromLatin1(c.Set));
        QString input = QString::fromUtf8(c.Typed);
        int position = 0;
        EXPECT_EQ(validator.validate(input, position), c.State) << c.Set << " " << c.Typed;
        EXPECT_EQ(input, QString::fromUtf8(c.Becomes)) << c.Typed;
    }
}

} // namespace
} // namespace zelvo
