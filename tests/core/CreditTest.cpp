// Prepaid credits between money and tariff units: the worked amounts, amounts that would wrap
// or turn into "no limit", a price of 0, and text that is not an amount.
#include <gtest/gtest.h>

#include "editors/internal/Credit.h"

namespace zelvo {
namespace {

TEST(Credit, AmountsBecomeWholeUnitsAtThePrice) {
    struct TCase {
        const char* Typed;
        std::uint16_t Price;
        const char* Shown; // after leaving the edit
        std::uint16_t Units;
    };
    const TCase cases[] = {
        {"7,3", 50, "7,00", 14},                      // seven and thirty hundredths: the largest multiple of 0,50 below
        {"1,05", 5, "1,05", 21},                      //
        {"1,5", 5, "1,50", 30},                       // one digit is tenths
        {" 12.34 ", 1, "12,34", 1234},                // a point does as a comma
        {"60000,00", 50, "32767,00", 0xFFFE},         // would wrap to 54464 units
        {"65535,00", 100, "65534,00", 0xFFFE},        // would become "no limit"
        {"123456789012345", 100, "65534,00", 0xFFFE}, // far too long: capped, not wrapped
        {"-5", 100, "65534,00", 0xFFFE},              // below 0 counts as the largest
        {"0", 100, "0,00", 0},
    };
    for (const TCase& c : cases) {
        const std::optional<std::int64_t> typed = ParseCreditAmount(c.Typed);
        ASSERT_TRUE(typed) << c.Typed;
        EXPECT_EQ(CreditAmountText(AllowedCreditAmount(*typed, c.Price)), c.Shown) << c.Typed;
        EXPECT_EQ(CreditUnits(c.Typed, c.Price), c.Units) << c.Typed;
    }
    EXPECT_EQ(ParseCreditAmount("1,5"), 150);
}

TEST(Credit, NoLimitTextAndAPriceOfZero) {
    for (const char* text : {"", "abc", "1,234", "1,", ",5", "1,2x", "Bez omezení"}) {
        EXPECT_FALSE(ParseCreditAmount(text)) << text;
        EXPECT_EQ(CreditUnits(text, 50), NoCreditLimit) << text;
    }
    EXPECT_EQ(CreditText(NoCreditLimit, 50), std::nullopt);
    EXPECT_EQ(CreditText(14, 50), "7,00");
    EXPECT_EQ(CreditText(0xFFFE, 65535), "42947706,90") << "no overflow on the way";
    // Without a price nothing can be worked out: the units are shown and nothing is stored.
    EXPECT_EQ(CreditText(14, 0), "14");
    EXPECT_EQ(CreditUnits("7,00", 0), std::nullopt);
}

} // namespace
} // namespace zelvo
