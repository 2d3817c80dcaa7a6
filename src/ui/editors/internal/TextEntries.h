// Selector entries made from the language file, for a TFollowingSelectorBinding, so that they
// follow the language: a word followed by 1..n ("Skupina 1", "Oddělení 3") for the codes
// 0..n-1, with an entry for none (255) where the field has one; or a list of texts, each with
// its code.
#pragma once

#include <vector>

#include "editors/Bindings.h"

namespace zelvo {

// none: the text of the entry for 255; empty when the field has none.
TFollowingSelectorBinding::TEntries NumberedEntries(int textId, int count, const char* none = "");

struct TTextEntry {
    int TextId; // section "Texty"
    std::uint32_t Code;
};
TFollowingSelectorBinding::TEntries TextEntries(std::vector<TTextEntry> entries);

} // namespace zelvo
