// The frame receiver: a byte-at-a-time state machine that finds frames in the stream from a
// serial line, undoes the 0xEE doubling, checks the CRC and reports each good frame. Bytes
// outside any frame are reported one by one. Its state persists across calls, so a frame may
// arrive in any number of pieces; nothing but the transitions below resets it.
//
// Allocation-free: frames are assembled in a fixed buffer that the packet callback sees.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "config/Bytes.h"
#include "link/LinkConstants.h"

namespace zelvo {

class TFrameReceiver {
public:
    // A frame with a good CRC: count is its length field, data the sequence byte followed by
    // count - 1 payload bytes (empty when count is 0, a frame that carries nothing).
    std::function<void(std::uint16_t count, ConstBytes data)> OnRxPacket;
    // One byte that belongs to no frame.
    std::function<void(std::uint8_t byte)> OnRxChr;

    void Feed(ConstBytes bytes) {
        for (std::uint8_t b : bytes)
            Feed(b);
    }
    void Feed(std::uint8_t byte);

    // Frames whose length field exceeds this + 1 are dropped as soon as the length has
    // arrived. Clamped to what the frame buffer holds.
    void SetMaxPacketSize(std::size_t size);
    std::size_t MaxPacketSize() const { return MaxPayload; }

    std::uint8_t State() const { return RxState; }

private:
    bool StartPacket();
    bool TestCrc() const;
    void Store(std::uint8_t byte);
    void FinishFrame();

    // States: 0 idle, 1 0xEE seen, 2 and 3 length bytes, 4 data; 20, 30 and 40 follow a
    // 0xEE in the state of a tenth of their number; 200 and above abandon the frame.
    std::uint8_t RxState = 0;
    std::uint16_t Length = 0;
    std::uint16_t Received = 0;
    std::uint32_t Crc = 0;
    std::size_t MaxPayload = Frame::DefaultMaxPacketSize;
    std::array<std::uint8_t, Frame::BufferSize> Buffer{};
};

} // namespace zelvo
