// The software file's two readers of outside bytes: the Intel HEX reader (the input as the
// text of one file) and the check of a software file before it is sent (the input as the
// file). Beyond no crash: a software file made of whole chunks passes its own check.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "Require.h"
#include "link/Crc32.h"
#include "upload/IntelHex.h"
#include "upload/SoftwareFile.h"

using namespace zelvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static THexImage image;
    std::memset(image.data(), 0xFF, image.size());
    std::istringstream text(std::string(reinterpret_cast<const char*>(bytes), size));
    (void)ReadIntelHex(text, image);

    const std::span<const std::uint8_t> file(bytes, size);
    const TSoftwareFileCheck check = CheckSoftwareFile(file);
    if (size >= 7)
        fuzz::Require(check.Chunks == (size + 248) / 256, "the chunks cover the file");

    // The input's bytes as the image of a software file of whole chunks.
    std::vector<std::uint8_t> whole = {'B', 'I', 'X'};
    whole.insert(whole.end(), bytes, bytes + size);
    whole.resize(3 + (size + 255) / 256 * 256, 0);
    const std::uint32_t crc = Crc32(std::span(whole).subspan(3));
    for (int i = 0; i < 4; ++i)
        whole.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
    const TSoftwareFileCheck made = CheckSoftwareFile(whole);
    fuzz::Require(made.HasStart && made.CrcMatches, "a file of whole chunks passes its check");
    return 0;
}
