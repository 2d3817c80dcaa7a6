/*
 * Recomputes the CRC of a software file over whole zero-padded 256-byte chunks and compares it
 * with the file's last four bytes, read least significant first.
 */
#include "upload/SoftwareFile.h"

#include <algorithm>
#include <array>

#include "link/Crc32.h"

namespace zelvo {

std::uint32_t ChunksCrc(std::span<const std::uint8_t> file, std::size_t offset, std::uint32_t chunks) {
    std::uint32_t crc = Crc32Start;
    std::array<std::uint8_t, TSoftwareFileCheck::ChunkSize> chunk{};
    for (std::uint32_t c = 0; c < chunks; ++c) {
        // Refilled with zeros each time, so a short last chunk is padded rather than topped up
        // with the previous chunk's bytes.
        chunk.fill(0);
        const std::size_t from = offset + c * TSoftwareFileCheck::ChunkSize;
        if (from < file.size())
            std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(from), std::min(chunk.size(), file.size() - from),
                        chunk.begin());
        crc = Crc32Update(crc, chunk);
    }
    return Crc32Finish(crc);
}

TSoftwareFileCheck CheckSoftwareFile(std::span<const std::uint8_t> file) {
    TSoftwareFileCheck check;
    check.HasStart = file.size() >= 3 && file[0] == 'B' && file[1] == 'I' && file[2] == 'X';
    if (file.size() < 7)
        return check;
    // The bytes between start and CRC, size minus 7, rounded up to chunks: a 65543-byte file from
    // one hex file gives 65791 / 256 = 256 chunks.
    check.Chunks = static_cast<std::uint32_t>((file.size() + 248) / 256);
    check.Crc = ChunksCrc(file, TSoftwareFileCheck::DataOffset, check.Chunks);
    const std::size_t at = file.size() - 4;
    const std::uint32_t stored = static_cast<std::uint32_t>(file[at]) | static_cast<std::uint32_t>(file[at + 1]) << 8 |
                                 static_cast<std::uint32_t>(file[at + 2]) << 16 |
                                 static_cast<std::uint32_t>(file[at + 3]) << 24;
    check.CrcMatches = stored == check.Crc;
    return check;
}

} // namespace zelvo
