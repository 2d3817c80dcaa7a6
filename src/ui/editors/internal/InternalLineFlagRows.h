// The check rows of an internal line's flag byte, as the pages of services declare them.
#pragma once

#include <vector>

#include "config/fields/InternalLineFlags.h"
#include "editors/FormRows.h"

namespace zelvo {

// One check row per box of the byte, on its bit. The boxes are made at run time and carry
// their caption's text id past the label offset: they take the caption, never the hint that
// shares its number (toolbar hints share some of these numbers).
std::vector<TFormRow> InternalLineFlagRows(const TFlagByte& flags, TInputLevel level);

} // namespace zelvo
