// Software files ("BIX", the image, its CRC least significant byte first) for the tests of the
// upload, made as the hex conversion makes them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "link/Crc32.h"

namespace zelvo::test {

// An image whose bytes follow from their offsets and the seed, so two files differ.
inline std::vector<std::uint8_t> SoftwareImage(std::size_t size, std::uint8_t seed = 1) {
    std::vector<std::uint8_t> image(size);
    std::uint32_t state = seed * 2654435761u + 1;
    for (std::uint8_t& byte : image) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return image;
}

inline std::vector<std::uint8_t> SoftwareFileBytes(const std::vector<std::uint8_t>& image) {
    std::vector<std::uint8_t> file = {'B', 'I', 'X'};
    file.insert(file.end(), image.begin(), image.end());
    const std::uint32_t crc = Crc32(image);
    for (int i = 0; i < 4; ++i)
        file.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
    return file;
}

// Writes the software file of a new image of the size and returns the image.
inline std::vector<std::uint8_t> WriteSoftwareFile(const std::filesystem::path& path, std::size_t size,
                                                   std::uint8_t seed = 1) {
    const std::vector<std::uint8_t> image = SoftwareImage(size, seed);
    const std::vector<std::uint8_t> file = SoftwareFileBytes(image);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return image;
}

inline std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace zelvo::test
