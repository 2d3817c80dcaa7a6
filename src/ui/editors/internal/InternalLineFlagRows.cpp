/*
 * Makes the check rows of an internal line's flag byte. Each box takes its design caption from the
 * bit it sits on, and every row gets the caller's input level.
 */
#include "editors/internal/InternalLineFlagRows.h"

#include <array>

#include "text/TranslationRules.h"

namespace zelvo {

namespace {
// Design-time captions only: the language file names what each bit means.
constexpr std::array<const char*, 8> BitDesigns = {"Bit 0", "Bit 1", "Bit 2", "Bit 3",
                                                   "Bit 4", "Bit 5", "Bit 6", "Bit 7"};
} // namespace

std::vector<TFormRow> InternalLineFlagRows(const TFlagByte& flags, TInputLevel level) {
    // There are nine slots, all null at first. Only the first flags.Boxes are filled and passed
    // on, so a box on bit 5 is captioned "Bit 5".
    std::array<const char*, 9> designs{};
    for (std::size_t box = 0; box < flags.Boxes; ++box)
        designs[box] = BitDesigns[static_cast<std::size_t>(flags.BitOfBox[box])];
    std::vector<TFormRow> rows =
        FlagRows(flags.Byte, flags.FirstText, std::span(designs).first(flags.Boxes), flags.Bits());
    for (TFormRow& row : rows)
        row.Level = level;
    return rows;
}

} // namespace zelvo
