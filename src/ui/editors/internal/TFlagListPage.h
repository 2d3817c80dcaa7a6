// The base of the pages that show the internal lines' service flags: a block per line, in
// the lines' display order, with a check box per bit of the page's flag bytes and the
// numbers and selectors a page adds beside them. Everything is open at every level.
//
// A page declares its controls in its constructor (AddFlags, AddNumber, AddParty) and then
// lays them out (Lay); the base builds and binds the blocks on every Reload. Of the two boxes
// on bit 4 of the eighth permission byte, the first stands for door-phone lines and the
// second for every other line: only the standing one is open and stored.
#pragma once

#include <cstddef>
#include <vector>

#include "config/fields/InternalLineFlags.h"
#include "editors/TDForm.h"
#include "editors/TLineBlocks.h"

namespace zelvo {

class TFlagListPage : public TDForm {
    Q_OBJECT
public:
    TLineBlocks* Blocks() const { return LineBlocks; }

protected:
    TFlagListPage(QWidget* owner, TData& image, TNLS& texts, int captionTag, const char* caption);

    // The boxes of one flag byte, in a column of their own; the index of the first.
    std::size_t AddFlags(const TFlagByte& flags);
    // A number with its field's range, in the column of the controls before it unless it is
    // the first of a new one.
    std::size_t AddNumber(int tag, const char* design, TField field, bool newColumn = false);
    // A selector of call targets (PartyCode) on a field.
    std::size_t AddParty(int tag, const char* design, TField field, bool newColumn = false);
    // Builds the blocks of what was declared, perColumn controls to a column at most.
    void Lay(int perColumn, std::vector<TColumnHeading> headings = {});

    void BuildRows() override;

private:
    struct TDoorPhonePair {
        std::size_t DoorPhone;
        std::size_t OtherLine;
    };

    std::vector<TFormRow> Rows;
    std::vector<bool> Party; // per row: a party selector
    std::vector<TDoorPhonePair> DoorPhonePairs;
    TLineBlocks* LineBlocks = nullptr;
};

} // namespace zelvo
