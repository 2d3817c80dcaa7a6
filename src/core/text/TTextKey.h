// One text of the language file: its section and its key (a text id or a tag).
#pragma once

#include <compare>

#include "text/TNLS.h"

namespace zelvo {

struct TTextKey {
    TNlsSection Section = TNlsSection::Texty;
    int Id = 0;

    auto operator<=>(const TTextKey&) const = default;
};

} // namespace zelvo
