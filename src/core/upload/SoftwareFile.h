// Checking a software file ("BIX") before it is sent: its start and its CRC.
#pragma once

#include <cstdint>
#include <span>

namespace zelvo {

struct TSoftwareFileCheck {
    bool HasStart = false;    // begins with "BIX"
    bool CrcMatches = false;  // the CRC over the chunks equals the file's last four bytes
    std::uint32_t Chunks = 0; // 256-byte chunks to send, from offset 3
    std::uint32_t Crc = 0;    // the CRC computed over them
    static constexpr std::size_t DataOffset = 3;
    static constexpr std::size_t ChunkSize = 256;
};

// The chunks run from offset 3 over the data between "BIX" and the CRC, rounded up to whole
// chunks (zero bytes past the end of the file). A file too short to hold a start and a CRC
// never matches.
TSoftwareFileCheck CheckSoftwareFile(std::span<const std::uint8_t> file);

// The CRC of chunks 256-byte chunks of the file from offset, zeros past its end: what the
// exchange computes over what it received.
std::uint32_t ChunksCrc(std::span<const std::uint8_t> file, std::size_t offset, std::uint32_t chunks);

} // namespace zelvo
