/*
 * Checks the low-level helpers that the configuration code builds on: BCD packing, byte swapping,
 * bit copying, dial text to symbol codes and back, the pool of zero-terminated names, version
 * words and CRC-32. Every test calls the free functions directly on small hand-made arrays, with
 * no image or exchange model. The edge cases are pinned as well, because several helpers answer
 * bad input with 0 or 255 instead of failing.
 */
#include <gtest/gtest.h>

#include <array>

#include "config/Bytes.h"
#include "config/NamePool.h"
#include "config/Symbols.h"
#include "config/Version.h"

namespace zelvo {
namespace {

TEST(Bytes, BcdAndSingleBits) {
    struct Case {
        int value;
        std::uint8_t bcd;
    };
    // Values outside 0..99 pack to 0x00. On the way back, a nibble above 9 in either half gives 0.
    for (const Case c : {Case{0, 0x00}, {7, 0x07}, {31, 0x31}, {99, 0x99}, {100, 0x00}, {-1, 0x00}})
        EXPECT_EQ(ToBcd(c.value), c.bcd) << c.value;
    EXPECT_EQ(FromBcd(0x59), 59);
    EXPECT_EQ(FromBcd(0x5A), 0);
    EXPECT_EQ(FromBcd(0xA5), 0);
    EXPECT_EQ(Swap16(0x1234), 0x3412);
    // A zero byte gives 0, the same answer as bit 0. More than one set bit, as in 0x0C, gives 255.
    EXPECT_EQ(SingleBitIndex(0x00), 0);
    EXPECT_EQ(SingleBitIndex(0x01), 0);
    EXPECT_EQ(SingleBitIndex(0x80), 7);
    EXPECT_EQ(SingleBitIndex(0x0C), 255);
}

TEST(Bytes, CopyBitsCrossesByteBoundaries) {
    std::array<std::uint8_t, 7> source{0b1011'0000, 0b0000'0001, 0, 0, 0, 0, 0x80};
    std::array<std::uint8_t, 7> target{};
    CopyBits(target, 3, source, 4, 5); // source bits 4..8 = 1,1,0,1,1
    // Bits count from the least significant bit of byte 0, so bit 8 is bit 0 of byte 1. The five
    // bits land on target bits 3..7 and set bits 3, 4, 6 and 7, which is 0b1101'1000.
    EXPECT_EQ(target[0], 0b1101'1000);
    EXPECT_EQ(target[1], 0);
    // Bit 55 is the top bit of byte 6, the very last bit of both 7-byte arrays.
    CopyBits(target, 55, source, 55, 1);
    EXPECT_EQ(target[6], 0x80);
}

TEST(Symbols, PlainConversionsFollowTheAlphabet) {
    // Digits 1 to 9 keep their value, * is 11 and # is 12. The rest of the width is filled with
    // code 0, which reads back as nothing.
    EXPECT_EQ(TextToCodes("12*#", 6), (SymbolCodes{1, 2, 11, 12, 0, 0}));
    const SymbolCodes codes{1, 2, 11, 12, 0, 0};
    EXPECT_EQ(CodesToText(codes, 6), "12*#");
    EXPECT_EQ(TextToCodes("0", 2), (SymbolCodes{10, 0}));            // the digit 0 is never code 0
    EXPECT_EQ(TextToCodes("1234567", 4), (SymbolCodes{1, 2, 3, 4})); // cut to the width
    EXPECT_EQ(TextToCodes("1Q2", 3), (SymbolCodes{1, 0, 2}));        // unknown characters give 0
    const SymbolCodes stops{1, 2, 33, 4};
    EXPECT_EQ(CodesToText(stops, 4), "12"); // a code above 32 ends the text
    const SymbolCodes all{13, 14, 15, 16, 19, 20, 21, 22, 23, 30, 31, 32};
    EXPECT_EQ(CodesToText(all, 12), "F,SADTW-xx?P");
}

TEST(Symbols, WaitParameterTravelsAfterW) {
    // W is code 21, and the wait parameter, 3 here, sits in the code right after it. Reading back
    // takes that code as the parameter, and without a W the parameter is 1.
    EXPECT_EQ(TextToCodesWithWait("0W5", 6, 3), (SymbolCodes{10, 21, 3, 5, 0, 0}));
    const auto back = CodesToTextWithWait(SymbolCodes{10, 21, 3, 5, 0, 0}, 6);
    EXPECT_EQ(back.Text, "0W5");
    EXPECT_EQ(back.WaitParameter, 3);
    EXPECT_EQ(CodesToTextWithWait(SymbolCodes{1, 2, 0}, 3).WaitParameter, 1);
    // A final W has no room for its parameter: nothing spills past the field.
    EXPECT_EQ(TextToCodesWithWait("12W", 3, 9), (SymbolCodes{1, 2, 21}));
    const auto last = CodesToTextWithWait(SymbolCodes{1, 2, 21}, 3);
    EXPECT_EQ(last.Text, "12W");
    EXPECT_EQ(last.WaitParameter, 1);
}

TEST(Symbols, GroupsInParentheses) {
    // An opening parenthesis becomes 0x80 plus the group's symbol count, so 0x80 + 2 = 0x82, and
    // the closing one takes no code. Empty or unclosed groups leave no marker.
    EXPECT_EQ(TextToCodesWithGroups("0(12)3", 6), (SymbolCodes{10, 0x82, 1, 2, 3, 0}));
    EXPECT_EQ(CodesToTextWithGroups(SymbolCodes{10, 0x82, 1, 2, 3, 0}, 6), "0(12)3");
    EXPECT_EQ(TextToCodesWithGroups("0()3", 6), (SymbolCodes{10, 3, 0, 0, 0, 0}));
    EXPECT_EQ(TextToCodesWithGroups("0(3", 6), (SymbolCodes{10, 3, 0, 0, 0, 0}));
    EXPECT_EQ(TextToCodesWithGroups("(1234)", 3), (SymbolCodes{1, 2, 0})); // cut before the group closed
}

TEST(NamePool, FindsWholeNamesAndTailsAndAddsAtTheFirstFreePlace) {
    std::array<std::uint8_t, 254> pool{};
    const std::array<std::uint8_t, 3> abc{1, 2, 3};
    const std::array<std::uint8_t, 2> ab{1, 2};
    const std::array<std::uint8_t, 2> bc{2, 3};
    // "ABC" fills 0..3 with its zero, so {2,3,0} is found at 1. {1,2,0} is not found and goes to
    // the first free byte, 4.
    EXPECT_EQ(FindOrAddName(pool, abc), 0);
    EXPECT_EQ(FindOrAddName(pool, bc), 1); // the tail of "ABC"
    EXPECT_EQ(FindOrAddName(pool, ab), 4); // not the start of "ABC": added after it
    EXPECT_EQ(pool[4], 1);
    EXPECT_EQ(pool[6], 0);
    EXPECT_EQ(FindOrAddName(pool, std::array<std::uint8_t, 1>{0}), 255); // empty name
}

TEST(NamePool, NeverWritesPastThePool) {
    std::array<std::uint8_t, 256> guarded{};
    guarded.back() = 0xEE;
    auto pool = std::span(guarded).first(254);
    // The pool is the first 254 of 256 bytes, with a marker in the last byte. This name fills
    // 0..249 and its zero is at 250, so 251..253 remain: room for two codes and a zero, but not
    // for three.
    std::fill(pool.begin(), pool.begin() + 250, 7); // one long name filling most of the pool
    const std::array<std::uint8_t, 3> name{1, 2, 3};
    EXPECT_EQ(FindOrAddName(pool, name), 255); // 3 symbols and a zero do not fit in 4 bytes behind it
    const std::array<std::uint8_t, 2> shorter{1, 2};
    EXPECT_EQ(FindOrAddName(pool, shorter), 251);
    EXPECT_EQ(pool[253], 0);
    EXPECT_EQ(guarded.back(), 0xEE);
}

// Words 0x0180 to 0x01FF become 0x0200 plus their distance from 0x0180, so 0x0185 gives 0x0205.
// Other words, such as 0x0179 and 0x0212, pass unchanged.
TEST(Version, EffectiveVersionMapsTheFirstTwoFamily) {
    EXPECT_EQ(EffectiveVersionOf(0x0185), 0x0205);
    EXPECT_EQ(EffectiveVersionOf(0x0180), 0x0200);
    EXPECT_EQ(EffectiveVersionOf(0x01FF), 0x027F);
    EXPECT_EQ(EffectiveVersionOf(0x0179), 0x0179);
    EXPECT_EQ(EffectiveVersionOf(0x0212), 0x0212);
    EXPECT_EQ(VersionText(0x0170), "1.70");
    EXPECT_GE(ProgramVersionWord(), 0x0212);
}

} // namespace
} // namespace zelvo

#include "link/Crc32.h"

namespace zelvo {
namespace {

// 0xCBF43926 is the well-known CRC-32 check value for "123456789". Two running updates split after
// four bytes must give the same value, and an empty span gives 0.
TEST(Crc32, StandardCheckValueAndRunningRegister) {
    const std::string_view text = "123456789";
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    EXPECT_EQ(Crc32(bytes), 0xCBF43926u);
    std::uint32_t reg = Crc32Start;
    reg = Crc32Update(reg, bytes.first(4));
    reg = Crc32Update(reg, bytes.subspan(4));
    EXPECT_EQ(Crc32Finish(reg), 0xCBF43926u);
    EXPECT_EQ(Crc32(std::span<const std::uint8_t>()), 0u);
}

} // namespace
} // namespace zelvo
