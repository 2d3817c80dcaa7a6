// Writes seed inputs for the configuration file fuzzer: a current file, the same file with
// 1-byte record lengths, one without a checksum and an oldest-layout file.
#include <filesystem>
#include <fstream>
#include <vector>

#include "config/TData.h"
#include "config/file/ConfigFile.h"

namespace {
void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : "fuzz/corpus/config_file";
    std::filesystem::create_directories(folder);
    zelvo::TData data(zelvo::TImageVariant::Full);
    auto header = data.Table(zelvo::TTableId::CapacityHeader);
    header[2] = 8;
    header[3] = 2;
    header[4] = 4;
    const std::vector<std::uint8_t> current = zelvo::BuildFileBytes(data);
    Write(folder / "current.cfg", current);

    std::vector<std::uint8_t> shortLengths(current.begin(), current.begin() + 11);
    shortLengths[1] = 'C';
    shortLengths[2] = 2;
    for (std::size_t at = 11; at + 16 < current.size();) {
        const std::size_t length = current[at] | (current[at + 1] << 8);
        if (length - 2 <= 255) {
            shortLengths.push_back(static_cast<std::uint8_t>(length - 2));
            shortLengths.insert(shortLengths.end(), current.begin() + static_cast<std::ptrdiff_t>(at + 3),
                                current.begin() + static_cast<std::ptrdiff_t>(at + length));
        }
        at += length;
    }
    Write(folder / "format2.cfg", shortLengths);

    std::vector<std::uint8_t> oldest(37710, 0);
    oldest[0] = 'Z';
    oldest[1] = 'C';
    oldest[2] = 1;
    oldest[4] = 0x01;
    oldest[5] = 0x45;
    oldest[6] = 4;
    Write(folder / "oldest.cfg", oldest);
    return 0;
}
