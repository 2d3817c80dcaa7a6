// The wire constants of the exchange link: frame bytes, sizes and transport codes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zelvo {

namespace Frame {
inline constexpr std::uint8_t Start = 0xEE; // first start byte; doubled wherever else it occurs
inline constexpr std::uint8_t Start2 = 0x23;
// The exchange sends this byte outside a frame when it wants the pending request again.
inline constexpr std::uint8_t RepeatRequest = 0xE0;
inline constexpr std::size_t CrcSize = 4;
// Sequence byte, payload and CRC of the largest frame the receiver holds.
inline constexpr std::size_t BufferSize = 4097;
// The largest payload the receiver buffer leaves room for (length field 4093).
inline constexpr std::size_t MaxPacketSizeLimit = BufferSize - 1 - CrcSize;
inline constexpr std::size_t DefaultMaxPacketSize = 256;
// What the link driver's port accepts: the longest answer the engine can get.
inline constexpr std::size_t LinkMaxPacketSize = 509;
} // namespace Frame

namespace Udp {
// The area one UDP answer frame is gathered in; a larger answer is discarded.
inline constexpr std::size_t ReceiveArea = 800;
} // namespace Udp

namespace Tcp {
// An answer of open length on TCP is whole once no byte has come for this long. A sender's
// TCP that holds back a small last segment until the first is acknowledged leaves a gap of
// about 40 ms (the receiver's delayed acknowledgement); 100 ms waits that out two and a half
// times, with room for a busy machine on either end. Only the few answers of open length pay
// it (identification and type check once per whole read, the service answers), never the
// table parts, whose length is known.
inline constexpr int QuietMs = 100;
// Fewer ticks than this are no quiet period at all: the first may end just after a byte came.
inline constexpr int MinQuietTicks = 3;
// The quiet period at the default poll interval of 10 ms.
inline constexpr int DefaultQuietTicks = 10;
} // namespace Tcp

enum class TTransportCode : std::uint8_t {
    FailedTcp = 0, // a TCP open that failed
    Tcp = 1,
    Serial = 2,
    Modem = 3,
    Udp = 4,
    Closed = 255,
};

} // namespace zelvo
