#pragma once

#include <cstdint>
#include <vector>

#include "config/Bytes.h"
#include "config/Version.h"

namespace zelvo {

class TData;

// Software before effective 2.08 keeps short-dial entries as (name, 0xFF, number, 0xFF), the
// name within 16 bytes and the number within the next 64; later software as (name length + 1,
// name, number length + 1, number). An entry keeps its place and its size in both forms. The
// image always holds the later form: what comes from older software is converted on the way
// in, and converted back on the way out to it.

// Converts every referenced entry, in place, to the current form. A reference whose entry
// lacks either end mark, or would run past the pool, becomes empty (0xFFFF).
void ConvertOlderShortDial(TData& data);

// Whether every referenced entry can be written in the older form: a name of at most 15
// bytes, a number of at most 63, neither holding the end mark 0xFF.
bool FitsOlderShortDial(const TData& data);

// The image's pool with every referenced entry in the older form. Entries that do not fit
// stay as they are (a write refuses such an image before anything is sent).
std::vector<std::uint8_t> OlderShortDialPool(const TData& data);

} // namespace zelvo
