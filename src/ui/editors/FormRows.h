// The lines of a fixed page's form, declared as data: a caption (its tag and design-time
// text) and one control bound to a field. The page base makes the controls and their bindings
// (TDForm::AddForm), so a fixed page is a table of these plus what is its own. The blocks of a
// page with a block per line (TLineBlocks) are declared by the same rows.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "config/TField.h"
#include "editors/Bindings.h"

class QWidget;

namespace zelvo {

enum class TFormKind : std::uint8_t {
    Number,   // a spin box with the range, step and factory value its field declares
    Check,    // a check box on a bit (or a byte that is 0 or not)
    Selector, // a list of coded entries
    Digits,   // a number in symbol codes
    Name,     // a fixed-width name
    Credit,   // a prepaid credit in money, kept in tariff units
    Password, // a password in symbol codes, shown as "*", of what a line password holds
};

struct TFormRow {
    int Tag;            // the caption's tag (section "Common")
    const char* Design; // the design-time caption
    TFormKind Kind;
    TField Field;
    std::vector<TSelectorBinding::TEntry> Entries = {};
    TInputLevel Level = TInputLevel::Supervisor;
    bool NewColumn = false; // in line blocks: the control begins a column of its own
    // A selector whose entries follow the image and the language (instead of Entries).
    TFollowingSelectorBinding::TEntries Following = {};
};

// Bit 0..7 of a byte field as a field of its own, for a check box or a matrix column on it.
constexpr TField BitOfByte(const TField& byte, int bit) {
    return TField::Bit(byte.Table, byte.Offset, static_cast<std::uint8_t>(1u << bit));
}

// The control of a row's kind, with what its field asks of the typing (the alphabet of
// symbol codes, the characters of a name); not yet bound.
QWidget* MakeFormControl(const TFormRow& row, QWidget* parent);

// Check rows on the bits of one byte: box i shows bit bitOfBox[i] (bit i when no map is
// given) and is captioned by text firstTag + i. Two boxes may show one bit; bits without a box
// keep their value. The boxes carry the tag of a label made at run time (100000 + the text),
// which takes its caption from the text but no hint: some caption ids are also the keys of
// unrelated hints (a toolbar's) that a box must not show.
std::vector<TFormRow> FlagRows(TField byte, int firstTag, std::span<const char* const> designs,
                               std::span<const int> bitOfBox = {});

} // namespace zelvo
