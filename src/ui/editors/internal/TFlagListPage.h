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
#include <limits>
#include <optional>
#include <vector>

#include "config/fields/InternalLineFlags.h"
#include "editors/TDForm.h"
#include "editors/TLineBlocks.h"
#include "editors/internal/PartyCode.h"

namespace zelvo {

class TPartyBinding;

class TFlagListPage : public TDForm {
    Q_OBJECT
public:
    TLineBlocks* Blocks() const { return LineBlocks; }

protected:
    TFlagListPage(QWidget* owner, TData& image, TNLS& texts, int captionTag, const char* caption);

    // The boxes of one flag byte, in a column of their own unless it goes on in the column
    // before; the index of the first.
    std::size_t AddFlags(const TFlagByte& flags, bool newColumn = true);
    // A number with its field's range, in the column of the controls before it unless it is
    // the first of a new one.
    std::size_t AddNumber(int tag, const char* design, TField field, bool newColumn = false);
    // A selector of call targets (PartyCode) on a field, from every target or the short list.
    std::size_t AddParty(int tag, const char* design, TField field, bool newColumn = false,
                         TPartyList list = TPartyList::All);
    // Builds the blocks of what was declared, perColumn controls to a column at most.
    void Lay(int perColumn, std::vector<TColumnHeading> headings = {});
    // For Lay: columns begin only where a control or a flag byte begins one.
    static constexpr int ColumnsWhereDeclared = std::numeric_limits<int>::max();

    // The bindings of the party selectors of the blocks built, block by block, each block's
    // in the order they were declared.
    const std::vector<TPartyBinding*>& PartyBindings() const { return Parties; }

    void BuildRows() override;

private:
    struct TDoorPhonePair {
        std::size_t DoorPhone;
        std::size_t OtherLine;
    };

    std::vector<TFormRow> Rows;
    std::vector<std::optional<TPartyList>> PartyList; // per row: the list of a party selector
    std::vector<TPartyBinding*> Parties;
    std::vector<TDoorPhonePair> DoorPhonePairs;
    TLineBlocks* LineBlocks = nullptr;
};

} // namespace zelvo
