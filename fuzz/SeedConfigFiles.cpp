// Writes the seed inputs of the file fuzzers under the corpus folder given: for the
// configuration file, a current file and the same file in the older format of 1-byte record
// lengths; for the oldest file, an oldest-layout file.
#include <filesystem>
#include <fstream>
#include <vector>

#include "config/TData.h"
#include "file/ConfigFile.h"
#include "support/TOldestFile.h"

namespace {
void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path corpus = argc > 1 ? argv[1] : "fuzz/corpus";
    const std::filesystem::path folder = corpus / "config_file";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(corpus / "oldest_file");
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

    Write(corpus / "oldest_file" / "oldest.cfg", zelvo::test::TOldestFile().Bytes);
    return 0;
}
