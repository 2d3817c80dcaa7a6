/*
 * Writes frames into a caller's vector through one shared routine that appends the start bytes,
 * the length, the sequence byte, the payload and the CRC. The serial and UDP forms differ only in
 * whether the three header bytes are doubled when they equal the start byte. FrameCrc covers the
 * sequence byte and the payload, not the length.
 */
#include "link/FrameWriter.h"

#include <stdexcept>

#include "link/Crc32.h"
#include "link/LinkConstants.h"

namespace zelvo {

namespace {

void Put(std::vector<std::uint8_t>& out, std::uint8_t byte, bool stuff) {
    out.push_back(byte);
    if (stuff && byte == Frame::Start)
        out.push_back(byte);
}

void AppendFrame(std::vector<std::uint8_t>& out, std::uint8_t sequence, ConstBytes payload, std::uint32_t crc,
                 bool stuffHeader) {
    // The length also counts the sequence byte, so 0xFFFE payload bytes give 0xFFFF, the largest
    // value the 16-bit field holds.
    if (payload.size() > 0xFFFE)
        throw std::length_error("payload too long for a frame");
    const auto length = static_cast<std::uint16_t>(payload.size() + 1);
    // The reserve leaves room for the worst case, in which every byte after the start bytes is
    // doubled.
    out.reserve(out.size() + 2 * (payload.size() + 7) + 2);
    out.push_back(Frame::Start);
    out.push_back(Frame::Start2);
    Put(out, static_cast<std::uint8_t>(length), stuffHeader);
    Put(out, static_cast<std::uint8_t>(length >> 8), stuffHeader);
    Put(out, sequence, stuffHeader);
    for (std::uint8_t b : payload)
        Put(out, b, true);
    for (int i = 0; i < 4; ++i)
        Put(out, static_cast<std::uint8_t>(crc >> (8 * i)), true);
}

} // namespace

std::uint32_t FrameCrc(std::uint8_t sequence, ConstBytes payload) {
    return Crc32Finish(Crc32Update(Crc32Update(Crc32Start, sequence), payload));
}

void AppendSerialFrame(std::vector<std::uint8_t>& out, std::uint8_t sequence, ConstBytes payload, std::uint32_t crc) {
    AppendFrame(out, sequence, payload, crc, true);
}

void AppendUdpFrame(std::vector<std::uint8_t>& out, std::uint8_t sequence, ConstBytes payload, std::uint32_t crc) {
    // The exchange reads the length and sequence bytes of a datagram as they are.
    AppendFrame(out, sequence, payload, crc, false);
}

} // namespace zelvo
