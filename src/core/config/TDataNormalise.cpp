#include <algorithm>
#include <string>

#include "config/TData.h"

namespace zelvo {

namespace {
std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}
} // namespace

void TData::Normalise() {
    if (ImageVariant == TImageVariant::Light)
        return;
    for (std::size_t n = 0; n < InternalLineCount(); ++n) {
        auto name = Record(TTableId::InternalLines, n).subspan(2, 14);
        if (Trimmed(ReadName(name)) == "Beze jmena")
            WriteName(name, " Beze jmena");
    }
    // Only modules of variants 3 to 6 can use the feature behind bit 3.
    for (std::size_t e = 0; e < ExternalLineCount(); ++e) {
        const std::uint8_t variant = Record(TTableId::ExternalLinePorts, e)[2] & 0x0F;
        if (variant < 3 || variant > 6)
            Record(TTableId::ExternalLines, e)[0] &= static_cast<std::uint8_t>(~0x08);
    }
    auto global = Table(TTableId::GlobalSettings);
    if (global[196] == 0)
        global[196] = 1;
    // Exchanges before hardware revision 19 do not know byte 8 of the virtual lines.
    if (Table(TTableId::ExchangeInfo)[178] < 19)
        for (std::size_t v = 0; v < VirtualPortCount; ++v)
            Record(TTableId::VirtualLines, v)[8] = 0;
}

} // namespace zelvo
