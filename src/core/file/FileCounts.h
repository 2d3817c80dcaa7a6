// What a configuration file's capacity header says without loading the file: the software it
// was saved under and the exchange's line counts, for the file facts the command-line client
// prints and the history window lists.
#pragma once

#include <cstdint>
#include <optional>

#include "file/ConfigFile.h"

namespace zelvo {

struct TFileCounts {
    std::uint16_t Version = 0; // BCD, as VersionText shows it
    // Every internal port, system telephones included, as the exchange counts them.
    unsigned InternalLines = 0;
    unsigned SystemPhones = 0;
    unsigned ExternalLines = 0;
    unsigned EmLines = 0;
    unsigned GsmLines = 0;
    unsigned IsdnChannels = 0;
};

// Nothing when the file is no configuration file or is cut short before the end of its header.
std::optional<TFileCounts> FileCountsOf(const TFileInfo& info);

} // namespace zelvo
