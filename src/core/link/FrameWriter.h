// Building frames: two start bytes, the 16-bit length (sequence byte and payload), the
// sequence byte, the payload and the CRC-32 over sequence and payload, little-endian
// throughout. On the serial line every byte after the start bytes that equals 0xEE is
// doubled; in a UDP datagram only the payload and CRC bytes are.
#pragma once

#include <cstdint>
#include <vector>

#include "config/Bytes.h"

namespace zelvo {

// The CRC a frame carries for this sequence byte and payload.
std::uint32_t FrameCrc(std::uint8_t sequence, ConstBytes payload);

// Appends one frame with the given CRC. Payloads that a 16-bit length cannot count
// (more than 65534 bytes) throw std::length_error.
void AppendSerialFrame(std::vector<std::uint8_t>& out, std::uint8_t sequence, ConstBytes payload, std::uint32_t crc);
void AppendUdpFrame(std::vector<std::uint8_t>& out, std::uint8_t sequence, ConstBytes payload, std::uint32_t crc);

inline std::vector<std::uint8_t> BuildSerialFrame(std::uint8_t sequence, ConstBytes payload) {
    std::vector<std::uint8_t> out;
    AppendSerialFrame(out, sequence, payload, FrameCrc(sequence, payload));
    return out;
}
inline std::vector<std::uint8_t> BuildUdpFrame(std::uint8_t sequence, ConstBytes payload) {
    std::vector<std::uint8_t> out;
    AppendUdpFrame(out, sequence, payload, FrameCrc(sequence, payload));
    return out;
}

} // namespace zelvo
