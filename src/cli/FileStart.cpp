#include "FileStart.h"

#include <array>
#include <fstream>

#include "file/ConfigFile.h"

namespace zelvo::cli {

TFileStart FileStartOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return TFileStart::Unreadable;
    // Signature, format and level: as much as the file information judges a file by.
    std::array<char, 4> start{};
    in.read(start.data(), start.size());
    const auto count = static_cast<std::size_t>(in.gcount());
    const TFileInfo info = InspectFileBytes(ConstBytes(reinterpret_cast<const std::uint8_t*>(start.data()), count));
    if (info.Format.empty())
        return TFileStart::NotConfiguration;
    return info.Oldest ? TFileStart::Oldest : TFileStart::Configuration;
}

} // namespace zelvo::cli
