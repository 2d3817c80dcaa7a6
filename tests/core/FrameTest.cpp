// The serial frame: the sender's bytes, and the receiver fed whole frames, pieces, noise,
// broken frames and random streams.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "link/FrameWriter.h"
#include "link/TFrameReceiver.h"

namespace zelvo {
namespace {

using ByteVector = std::vector<std::uint8_t>;

struct TPacket {
    std::uint16_t Count;
    ByteVector Data;
    bool operator==(const TPacket&) const = default;
};

// A receiver that records what it reports.
struct TCapture {
    // The two callbacks keep `this`, so a TCapture must stay where it was built; every test uses
    // it in place and never copies it.
    explicit TCapture(std::size_t maxPacketSize = Frame::DefaultMaxPacketSize) {
        Rx.SetMaxPacketSize(maxPacketSize);
        Rx.OnRxPacket = [this](std::uint16_t count, ConstBytes data) {
            Packets.push_back({count, ByteVector(data.begin(), data.end())});
        };
        // OnRxChr gets the bytes that lie outside any frame, which the tests compare against the
        // noise they inserted.
        Rx.OnRxChr = [this](std::uint8_t byte) { Stray.push_back(byte); };
    }
    TFrameReceiver Rx;
    std::vector<TPacket> Packets;
    ByteVector Stray;
};

// Builds the packet a frame should produce: Count is payload size plus one for the sequence byte,
// so sequence 0x01 with payload {0x02} gives Count 2 and Data {0x01, 0x02}.
TPacket PacketOf(std::uint8_t sequence, const ByteVector& payload) {
    ByteVector data{sequence};
    data.insert(data.end(), payload.begin(), payload.end());
    return {static_cast<std::uint16_t>(payload.size() + 1), data};
}

struct TWorkedFrame {
    std::uint8_t Sequence;
    ByteVector Payload;
    ByteVector Wire;
};

// Each wire is the start pair 0xEE 0x23, the length low byte first (sequence byte included), the
// sequence byte, the payload and four check bytes; the second frame shows the sequence byte 0xEE
// sent twice.
const std::vector<TWorkedFrame> WorkedFrames = {
    {0x01, {0x02}, {0xEE, 0x23, 0x02, 0x00, 0x01, 0x02, 0x92, 0x42, 0xCC, 0xB6}},
    {0xEE, {0x64}, {0xEE, 0x23, 0x02, 0x00, 0xEE, 0xEE, 0x64, 0xDC, 0x69, 0xFB, 0xCB}},
    {0x05, {}, {0xEE, 0x23, 0x01, 0x00, 0x05, 0x02, 0x1B, 0x68, 0xA2}},
};

TEST(FrameWriter, WorkedFramesByteForByte) {
    for (const auto& frame : WorkedFrames)
        EXPECT_EQ(BuildSerialFrame(frame.Sequence, frame.Payload), frame.Wire) << int(frame.Sequence);
}

// Feeding a wire whole and feeding it one byte at a time must give the same single packet, with no
// stray bytes.
TEST(FrameReceiver, WorkedFramesWholeAndByteByByte) {
    for (const auto& frame : WorkedFrames) {
        TCapture whole;
        whole.Rx.Feed(frame.Wire);
        EXPECT_EQ(whole.Packets, std::vector{PacketOf(frame.Sequence, frame.Payload)});

        TCapture pieces;
        for (std::uint8_t b : frame.Wire)
            pieces.Rx.Feed(b);
        EXPECT_EQ(pieces.Packets, whole.Packets);
        EXPECT_TRUE(pieces.Stray.empty());
    }
}

// A payload whose CRC ends in 0xEE: its doubled copy is the last byte on the line.
ByteVector PayloadWithCrcEndingInStartByte() {
    // Tries three-byte payloads in counting order until the check value's top byte, which is sent
    // last, is 0xEE; the search gives the same payload on every run.
    for (std::uint32_t i = 0;; ++i) {
        ByteVector payload{std::uint8_t(i), std::uint8_t(i >> 8), std::uint8_t(i >> 16)};
        if (FrameCrc(0x10, payload) >> 24 == 0xEE)
            return payload;
    }
}

TEST(FrameReceiver, DoubledStartBytesTravelOnceInTheData) {
    struct Case {
        const char* Name;
        std::uint8_t Sequence;
        ByteVector Payload;
    };
    // Each case puts 0xEE in a different field; 237 payload bytes plus the sequence byte give
    // length 238, whose low byte is 0xEE.
    const std::vector<Case> cases = {
        {"sequence byte", 0xEE, {0x01}},
        {"payload bytes", 0x02, {0xEE, 0xEE, 0x41, 0xEE}},
        {"length low byte", 0x03, ByteVector(237, 0x41)}, // length 238 = 0xEE
        {"last CRC byte", 0x10, PayloadWithCrcEndingInStartByte()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const ByteVector wire = BuildSerialFrame(c.Sequence, c.Payload);
        TCapture capture;
        // Everything but the final byte is fed: when that part ends in a lone 0xEE, the receiver
        // cannot yet tell a doubled byte from a new start pair, so no packet may appear.
        capture.Rx.Feed(ConstBytes(wire).first(wire.size() - 1));
        EXPECT_TRUE(capture.Packets.empty()); // not before the very last byte
        capture.Rx.Feed(wire.back());
        EXPECT_EQ(capture.Packets, std::vector{PacketOf(c.Sequence, c.Payload)});
    }
    // Confirms that the last case really ends in the doubled pair it is meant to exercise.
    const ByteVector doubled = BuildSerialFrame(0x10, PayloadWithCrcEndingInStartByte());
    EXPECT_EQ(doubled[doubled.size() - 2], 0xEE);
    EXPECT_EQ(doubled.back(), 0xEE);
}

TEST(FrameReceiver, ChangedFrameIsDroppedAndTheNextOneTaken) {
    ByteVector stream = BuildSerialFrame(0x07, ByteVector{0x00, 0x01, 0x02});
    // Byte 6 is the payload's 0x01; flipping bit 0x40 makes it 0x41, not 0xEE, so the framing
    // holds and only the check fails, and the broken frame is dropped without any stray bytes.
    stream[6] ^= 0x40;
    const ByteVector good = BuildSerialFrame(0x08, ByteVector{0x10});
    stream.insert(stream.end(), good.begin(), good.end());
    TCapture capture;
    capture.Rx.Feed(stream);
    EXPECT_EQ(capture.Packets, std::vector{PacketOf(0x08, {0x10})});
    EXPECT_TRUE(capture.Stray.empty());
}

TEST(FrameReceiver, LengthLimitFollowsMaxPacketSize) {
    // With a limit of 509, the largest packet is 509 payload bytes plus the sequence byte, which
    // gives Count 510.
    TCapture capture(509);
    const ByteVector largest(509, 0x11);
    capture.Rx.Feed(BuildSerialFrame(0x01, largest));
    ASSERT_EQ(capture.Packets.size(), 1u);
    EXPECT_EQ(capture.Packets[0].Count, 510);

    // One byte more is refused as soon as its length has arrived; the rest of it is noise.
    const ByteVector tooLong = BuildSerialFrame(0x02, ByteVector(510, 0x11));
    // There is no 0xEE after the start pair, so every byte of the refused frame from index 4 on
    // reaches OnRxChr one for one.
    ASSERT_EQ(std::count(tooLong.begin() + 2, tooLong.end(), 0xEE), 0);
    capture.Rx.Feed(tooLong);
    EXPECT_EQ(capture.Packets.size(), 1u);
    EXPECT_EQ(capture.Stray, ByteVector(tooLong.begin() + 4, tooLong.end()));

    // A size above Frame::MaxPacketSizeLimit is clamped to that limit.
    capture.Rx.SetMaxPacketSize(100'000);
    EXPECT_EQ(capture.Rx.MaxPacketSize(), Frame::MaxPacketSizeLimit);
}

TEST(FrameReceiver, BytesBetweenFramesAreReportedButAStartByteAndItsFollowerAreNot) {
    const ByteVector frame = BuildSerialFrame(0x01, ByteVector{0x02});
    ByteVector stream{0x41};
    stream.insert(stream.end(), frame.begin(), frame.end());
    stream.insert(stream.end(), {0xE0, 0xEE, 0x43, 0x44});
    stream.insert(stream.end(), frame.begin(), frame.end());
    TCapture capture;
    capture.Rx.Feed(stream);
    // 0x41 comes before the first frame, then 0xE0 and 0x44; the 0xEE and the 0x43 that follows it
    // are taken as a pair and are not reported.
    EXPECT_EQ(capture.Stray, (ByteVector{0x41, 0xE0, 0x44}));
    EXPECT_EQ(capture.Packets.size(), 2u);
}

TEST(FrameReceiver, StartPairInsideAFrameStartsANewOne) {
    const ByteVector cut = BuildSerialFrame(0x01, ByteVector{0x10, 0x20, 0x30, 0x40});
    // The cut frame must hold no 0xEE past its start pair, or a cut right after one would pair it
    // with the next frame's leading 0xEE.
    ASSERT_EQ(std::count(cut.begin() + 2, cut.end(), 0xEE), 0);
    const ByteVector next = BuildSerialFrame(0x02, ByteVector{0xEE, 0x55});
    // Cuts from just after the start pair to just before the last byte; each time, the next
    // frame's start pair must drop the partial frame.
    for (std::size_t at = 2; at < cut.size(); ++at) {
        SCOPED_TRACE(at);
        TCapture capture;
        capture.Rx.Feed(ConstBytes(cut).first(at));
        capture.Rx.Feed(next);
        EXPECT_EQ(capture.Packets, std::vector{PacketOf(0x02, {0xEE, 0x55})});
    }
}

TEST(FrameReceiver, FrameOfLengthZeroIsReportedWithCountZero) {
    TCapture capture;
    // The start pair, a length of 0 so no sequence byte follows, then four zero check bytes.
    capture.Rx.Feed(ByteVector{0xEE, 0x23, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    EXPECT_EQ(capture.Packets, (std::vector{TPacket{0, {}}}));
}

TEST(FrameReceiver, RandomFramesBetweenNoiseArriveInAnyPieces) {
    // The fixed seed makes the stream, the noise and the pieces the same on every run.
    std::mt19937 random(1234);
    std::vector<TPacket> sent;
    ByteVector stream;
    ByteVector noise;
    for (int i = 0; i < 300; ++i) {
        const int gap = random() % 3;
        for (int n = 0; n < gap; ++n) {
            // Reducing modulo 0xEE gives 0 to 0xED, so the noise can never form a start pair or a
            // doubled byte.
            const std::uint8_t b = static_cast<std::uint8_t>(random() % 0xEE); // any byte but a start byte
            stream.push_back(b);
            noise.push_back(b);
        }
        // Payloads reach 599 bytes, a Count of 600, so the capture below takes the largest limit.
        ByteVector payload(random() % 600);
        for (auto& b : payload)
            b = random() % 4 == 0 ? 0xEE : static_cast<std::uint8_t>(random());
        const auto sequence = static_cast<std::uint8_t>(random());
        const ByteVector frame = BuildSerialFrame(sequence, payload);
        stream.insert(stream.end(), frame.begin(), frame.end());
        sent.push_back(PacketOf(sequence, payload));
    }
    TCapture capture(Frame::MaxPacketSizeLimit);
    for (std::size_t at = 0; at < stream.size();) {
        // Pieces of 1 to 700 bytes, with the last one clipped to what is left, so frames are split
        // at arbitrary points.
        const std::size_t piece = std::min<std::size_t>(1 + random() % 700, stream.size() - at);
        capture.Rx.Feed(ConstBytes(stream).subspan(at, piece));
        at += piece;
    }
    EXPECT_EQ(capture.Packets, sent);
    EXPECT_EQ(capture.Stray, noise);
}

TEST(FrameReceiver, HostileBytesNeverReportMoreThanTheLimit) {
    std::mt19937 random(99);
    TCapture capture(509);
    ByteVector garbage(1 << 20);
    for (auto& b : garbage) // many start pairs and doubled bytes, so every state is visited
        b = random() % 3 == 0 ? 0xEE : random() % 5 == 0 ? 0x23 : static_cast<std::uint8_t>(random());
    capture.Rx.Feed(garbage);
    // Whatever the noise happens to form, no packet reported under the 509 limit may exceed Count
    // 510.
    for (const TPacket& packet : capture.Packets)
        EXPECT_LE(packet.Count, 510);
}

} // namespace
} // namespace zelvo
