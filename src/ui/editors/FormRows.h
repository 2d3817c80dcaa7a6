// The lines of a fixed page's form, declared as data: a caption (its tag and design-time
// text) and one control bound to a field. The page base makes the controls and their bindings
// (TDForm::AddForm), so a fixed page is a table of these plus what is its own.
#pragma once

#include <cstdint>
#include <vector>

#include "config/TField.h"
#include "editors/Bindings.h"

namespace zelvo {

enum class TFormKind : std::uint8_t {
    Number,   // a spin box with the range, step and factory value its field declares
    Check,    // a check box on a bit (or a byte that is 0 or not)
    Selector, // a list of coded entries
    Digits,   // a number in symbol codes
    Name,     // a fixed-width name
};

struct TFormRow {
    int Tag;            // the caption's tag (section "Common")
    const char* Design; // the design-time caption
    TFormKind Kind;
    TField Field;
    std::vector<TSelectorBinding::TEntry> Entries = {};
    TInputLevel Level = TInputLevel::Supervisor;
};

} // namespace zelvo
