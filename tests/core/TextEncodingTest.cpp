/*
 * Checks conversion between Windows-1250 bytes and UTF-8, both strict and with replacement, along
 * with UTF-8 sanitising and comparison of names regardless of letter case.
 */
#include <gtest/gtest.h>

#include "text/CaseFold.h"
#include "text/Cp1250.h"
#include "text/Utf8.h"

namespace zelvo {
namespace {

TEST(Cp1250, EveryByteSurvivesARoundTrip) {
    std::string all;
    // All 256 byte values, the undefined ones included, have to convert to valid UTF-8 and back
    // unchanged.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string text = Cp1250ToUtf8(all);
    EXPECT_TRUE(IsValidUtf8(text));
    EXPECT_EQ(Utf8ToCp1250(text), all);
}

TEST(Cp1250, LettersAndTheUndefinedBytes) {
    // "Spojení", "Čísla", "PSČ", "Město" as the files hold them.
    EXPECT_EQ(Cp1250ToUtf8("Spojen\xED"), "Spojení");
    EXPECT_EQ(Cp1250ToUtf8("\xC8\xEDsla PS\xC8 M\xECsto \x8A\x9A\x8E\x9E \xA3\xB3"), "Čísla PSČ Město ŠšŽž Łł");
    EXPECT_EQ(Cp1250ToUtf8("\x80\x96"), "€–");
    // The five bytes the code page leaves undefined become private-use characters, not "?".
    for (const unsigned char b : {0x81, 0x83, 0x88, 0x90, 0x98}) {
        const std::string byte(1, static_cast<char>(b));
        const std::string text = Cp1250ToUtf8(byte);
        // Each undefined byte b stands for the private-use character U+F700 + b, so 0x81 becomes
        // U+F781, and Cp1250Byte maps it back.
        EXPECT_EQ(Cp1250Byte(U'\uF700' + b), b);
        EXPECT_EQ(Utf8ToCp1250(text), byte);
    }
}

TEST(Cp1250, RefusesWhatItCannotHold) {
    EXPECT_EQ(Utf8ToCp1250("Año"), std::nullopt);          // ñ is not in the code page
    EXPECT_EQ(Utf8ToCp1250("\uF701"), std::nullopt);       // a private-use point not standing for a byte
    EXPECT_EQ(Utf8ToCp1250("ab\xC3"), std::nullopt);       // cut UTF-8
    EXPECT_EQ(Utf8ToCp1250("\xC0\xAF"), std::nullopt);     // overlong "/"
    EXPECT_EQ(Utf8ToCp1250("\xED\xA0\x80"), std::nullopt); // a surrogate
    EXPECT_EQ(Utf8ToCp1250("áéíóúü"), "\xE1\xE9\xED\xF3\xFA\xFC");
}

TEST(Cp1250, TypedTextGetsAQuestionMarkForWhatItCannotHold) {
    // The literal is split because the hex escape would otherwise take the digit 5 into it.
    EXPECT_EQ(Utf8ToCp1250Replacing("Año €5"), "A?o \x80"
                                               "5");
    EXPECT_EQ(Utf8ToCp1250Replacing("ab\xC3"), "ab?"); // cut UTF-8
    EXPECT_EQ(Utf8ToCp1250Replacing("Čísla"), "\xC8\xEDsla");
}

TEST(Utf8, SanitiseReplacesOnlyTheBadBytes) {
    // Split so that "b", a hex digit, stays out of the \xFF escape; the cut two-byte sequence
    // gives one replacement character per bad byte.
    EXPECT_EQ(SanitiseUtf8("a\xFF"
                           "b\xE2\x82"),
              "a\uFFFD"
              "b\uFFFD\uFFFD");
    EXPECT_EQ(SanitiseUtf8("Čísla"), "Čísla");
}

TEST(CaseFold, MatchesNamesAsWindowsDoes) {
    struct TCase {
        const char* A;
        const char* B;
        bool Equal;
    };
    const TCase cases[] = {
        {"Spojení", "SPOJENÍ", true},
        {"čísla", "ČÍSLA", true},
        {"ŘÍZENÍ ŽÁDOSTÍ", "řízení žádostí", true},
        {"Ľubo Ĺ", "ľubo ĺ", true},
        {"ŁÓDŹ Ż", "łódź ż", true},
        {"ŐŰ", "őű", true},
        {"ÑANDÚ", "ñandú", true},
        {"ÄÖÜ", "äöü", true},
        {"Main", "mAIN", true},
        {"Spojeni", "Spojení", false},
        {"Main", "Main ", false},
        {"×", "÷", false},
        {"ß", "SS", false},
        {"a\xFF", "A\xFF", true},
        {"a\xFF", "a\xFE", false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(EqualsNoCase(c.A, c.B), c.Equal) << c.A << " / " << c.B;
}

} // namespace
} // namespace zelvo
