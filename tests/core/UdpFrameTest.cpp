// UDP frames: the datagram the link sends and the reassembly of answer datagrams.
#include <gtest/gtest.h>

#include <vector>

#include "link/FrameWriter.h"
#include "link/TUdpReassembly.h"

namespace zelvo {
namespace {

using ByteVector = std::vector<std::uint8_t>;

TEST(UdpFrame, OnlyPayloadAndCrcBytesAreDoubled) {
    // Length 238 (low byte 0xEE) and sequence 0xEE stay single; the 0xEE payload byte doubles.
    ByteVector payload(237, 0x41);
    payload[0] = 0xEE;
    const ByteVector datagram = BuildUdpFrame(0xEE, payload);
    const ByteVector head{0xEE, 0x23, 0xEE, 0x00, 0xEE, 0xEE, 0xEE, 0x41};
    EXPECT_TRUE(std::equal(head.begin(), head.end(), datagram.begin()));
    // Without a 0xEE in length or sequence the datagram is the serial frame.
    EXPECT_EQ(BuildUdpFrame(0x01, ByteVector{0x02, 0xEE}), BuildSerialFrame(0x01, ByteVector{0x02, 0xEE}));
}

TEST(UdpReassembly, WholeDatagramsGiveTheirPayload) {
    const std::vector<ByteVector> payloads = {
        {},
        {0x00, 0x41, 0x42},
        {0xEE, 0xEE}, // four bytes on the wire
        {0x01, 0xEE, 0xEE, 0xEE, 0x02},
        ByteVector(237, 0xEE),
    };
    for (const ByteVector& payload : payloads) {
        for (const std::uint8_t sequence : {std::uint8_t{0x07}, std::uint8_t{0xEE}}) {
            SCOPED_TRACE(::testing::PrintToString(payload) + " sequence " + std::to_string(sequence));
            TUdpReassembly area;
            const auto frame = area.Feed(BuildUdpFrame(sequence, payload));
            ASSERT_TRUE(frame);
            EXPECT_EQ(frame->Payload, payload);
            EXPECT_EQ(frame->Sequence, sequence);
            EXPECT_EQ(area.Filled(), 0u);
        }
    }
}

TEST(UdpReassembly, SplitAnswerIsWholeOnlyWithItsSecondDatagram) {
    const ByteVector payload{0x00, 0x0F, 0x00, 0xEE, 0xEE, 0x33, 0x44};
    const ByteVector datagram = BuildUdpFrame(0x09, payload);
    for (std::size_t at = 1; at < datagram.size(); ++at) {
        SCOPED_TRACE(at);
        TUdpReassembly area;
        EXPECT_FALSE(area.Feed(ConstBytes(datagram).first(at)));
        const auto frame = area.Feed(ConstBytes(datagram).subspan(at));
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->Payload, payload);
    }
}

// A frame whose last CRC byte is 0xEE is whole before the doubled copy of that byte comes;
// the copy may come in a datagram of its own, even after the next request went out, or in
// front of the next answer. Either way the next answer is read whole.
TEST(UdpReassembly, TheLateCopyOfAFinal0xEEDoesNotSpoilTheNextAnswer) {
    ByteVector payload;
    ByteVector datagram;
    for (int n = 0; n < 0x10000 && !(datagram.size() > 2 && datagram.back() == 0xEE && datagram.rbegin()[1] == 0xEE);
         ++n) {
        payload = {0x00, static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8)};
        datagram = BuildUdpFrame(0x05, payload);
    }
    ASSERT_EQ(datagram.back(), 0xEE) << "no payload found whose CRC ends in 0xEE";
    const ByteVector withoutCopy(datagram.begin(), datagram.end() - 1);
    const ByteVector next{0x00, 0x0F, 0x01, 0x42};
    const ByteVector nextDatagram = BuildUdpFrame(0x06, next);
    ByteVector copyThenNext{0xEE};
    copyThenNext.insert(copyThenNext.end(), nextDatagram.begin(), nextDatagram.end());

    for (const bool clearBetween : {false, true}) {
        SCOPED_TRACE(clearBetween ? "a new request between" : "no request between");
        TUdpReassembly apart;
        ASSERT_EQ(apart.Feed(withoutCopy).value().Payload, payload);
        if (clearBetween)
            apart.Clear();
        EXPECT_FALSE(apart.Feed(ByteVector{0xEE}));
        EXPECT_EQ(apart.Feed(nextDatagram).value().Payload, next);

        TUdpReassembly joined;
        ASSERT_EQ(joined.Feed(withoutCopy).value().Payload, payload);
        if (clearBetween)
            joined.Clear();
        EXPECT_EQ(joined.Feed(copyThenNext).value().Payload, next);
    }
}

TEST(UdpReassembly, BrokenAnswersAreDroppedAndTheAreaRecovers) {
    const ByteVector good = BuildUdpFrame(0x01, ByteVector{0x00, 0x64, 0x00});
    struct Case {
        const char* Name;
        std::vector<ByteVector> Datagrams;
    };
    ByteVector lengthZero{0xEE, 0x23, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00};
    ByteVector withTail = good;
    withTail.insert(withTail.end(), {0x99, 0x98});
    const std::vector<Case> cases = {
        {"length zero carries no payload", {lengthZero}},
        {"one datagram larger than the area", {ByteVector(Udp::ReceiveArea + 1, 0x11)}},
        {"a second datagram with no room left", {ByteVector{0xEE, 0x23, 0xFF, 0x01}, ByteVector(797, 0x11)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TUdpReassembly area;
        for (const ByteVector& datagram : c.Datagrams)
            EXPECT_FALSE(area.Feed(datagram));
        EXPECT_EQ(area.Filled(), 0u);
        const auto frame = area.Feed(good);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->Payload, (ByteVector{0x00, 0x64, 0x00}));
    }
    // Bytes after a whole frame go with it.
    TUdpReassembly area;
    ASSERT_TRUE(area.Feed(withTail));
    EXPECT_EQ(area.Filled(), 0u);
    // An area exactly full is still taken.
    TUdpReassembly full;
    ByteVector big = BuildUdpFrame(0x02, ByteVector(Udp::ReceiveArea - 9, 0x41));
    ASSERT_EQ(big.size(), Udp::ReceiveArea);
    EXPECT_TRUE(full.Feed(ConstBytes(big).first(400)) == std::nullopt);
    EXPECT_TRUE(full.Feed(ConstBytes(big).subspan(400)));
}

} // namespace
} // namespace zelvo
