#include "file/FileCounts.h"

#include "config/Version.h"

namespace zelvo {

std::optional<TFileCounts> FileCountsOf(const TFileInfo& info) {
    const std::vector<std::uint8_t>& header = info.Header;
    if (info.Format.empty() || header.size() != 7)
        return std::nullopt;
    TFileCounts counts;
    counts.Version = static_cast<std::uint16_t>((header[0] << 8) | header[1]);
    // The oldest layout's header, of software below 1.70, counts its system telephones apart
    // from the internal lines; files of records keep the header the exchange gave.
    const bool phonesApart = info.Oldest && counts.Version < OlderLayoutsBelow;
    counts.InternalLines = header[2] + (phonesApart ? header[3] : 0u);
    counts.SystemPhones = header[3];
    counts.ExternalLines = header[4];
    counts.EmLines = header[5] & 0x0Fu;
    counts.GsmLines = header[5] >> 4;
    counts.IsdnChannels = header[6];
    return counts;
}

} // namespace zelvo
