// What the first bytes of a file say it is, before it is loaded: the commands that take a
// configuration file refuse anything else alike, and convert picks the loader of the oldest
// layout by it.
#pragma once

#include <cstdint>
#include <string>

namespace zelvo::cli {

enum class TFileStart : std::uint8_t {
    Unreadable,       // cannot be opened: the loader says why
    NotConfiguration, // opened, but does not start like any configuration file (an empty one too)
    Oldest,           // the oldest fixed layout
    Configuration,
};

TFileStart FileStartOf(const std::string& path);

} // namespace zelvo::cli
