/*
 * Collects a page's declared controls as rows in call order, makes the per-line blocks once in
 * Lay, and binds every block again on each BuildRows. Rows and PartyList run in parallel, one
 * entry per row, so one index finds both a row's description and, for a party selector, its list.
 * Flag bytes whose door-phone and other-line boxes share a bit are kept as pairs of row indices,
 * and each block ties that pair together by whether its line is a door phone.
 */
#include "editors/internal/TFlagListPage.h"

#include <QComboBox>

#include "config/DoorPhones.h"
#include "editors/internal/InternalLineFlagRows.h"
#include "editors/internal/LineLabels.h"
#include "editors/internal/TPartyBinding.h"
#include "widgets/Tags.h"

namespace zelvo {

TFlagListPage::TFlagListPage(QWidget* owner, TData& image, TNLS& texts, int captionTag, const char* caption)
    : TDForm(owner, image, texts) {
    setWindowTitle(QString::fromUtf8(caption));
    SetTag(this, captionTag);
}

std::size_t TFlagListPage::AddFlags(const TFlagByte& flags, bool newColumn) {
    const std::size_t first = Rows.size();
    for (TFormRow& row : InternalLineFlagRows(flags, TInputLevel::EveryLevel)) {
        Rows.push_back(std::move(row));
        PartyList.emplace_back();
    }
    // Only the byte's first box can start a column; the rest of its boxes follow in that column.
    Rows[first].NewColumn = newColumn;
    // A byte with a box for door phones and one for the other lines on the same bit.
    const auto bits = flags.Bits();
    // The size check comes first so a shorter byte is never indexed past its end. The pair is
    // stored as page-wide row indices, offset by first.
    if (bits.size() > InternalLineFlag::OtherLineBox &&
        bits[InternalLineFlag::DoorPhoneBox] == bits[InternalLineFlag::OtherLineBox])
        DoorPhonePairs.push_back({first + InternalLineFlag::DoorPhoneBox, first + InternalLineFlag::OtherLineBox});
    return first;
}

std::size_t TFlagListPage::AddNumber(int tag, const char* design, TField field, bool newColumn) {
    Rows.push_back({tag, design, TFormKind::Number, field, {}, TInputLevel::EveryLevel, newColumn});
    PartyList.emplace_back();
    return Rows.size() - 1;
}

std::size_t TFlagListPage::AddParty(int tag, const char* design, TField field, bool newColumn, TPartyList list) {
    Rows.push_back({tag, design, TFormKind::Selector, field, {}, TInputLevel::EveryLevel, newColumn});
    PartyList.emplace_back(list);
    return Rows.size() - 1;
}

void TFlagListPage::Lay(int perColumn, std::vector<TColumnHeading> headings) {
    // Must run after every Add call, since the blocks are made from the rows as they stand. It
    // must also run before the first BuildRows, which uses LineBlocks.
    LineBlocks = new TLineBlocks(this, Rows, perColumn, std::move(headings));
}

void TFlagListPage::BuildRows() {
    // Cleared first so that PartyBindings holds only the bindings of the blocks built now.
    Parties.clear();
    LineBlocks->SetLines(InternalLineBlocks(Image()));
    for (int block = 0; block < LineBlocks->Count(); ++block) {
        const std::size_t line = LineBlocks->LineRecord(block);
        std::vector<TBinding*> bound;
        for (std::size_t c = 0; c < Rows.size(); ++c) {
            QWidget* control = LineBlocks->Control(block, static_cast<int>(c));
            if (PartyList[c]) {
                // A list that lacks a line's code keeps it (the selector binding).
                auto& party = BindRow<TPartyBinding>(qobject_cast<QComboBox*>(control), TFieldRef{Rows[c].Field, line},
                                                     Image(), Texts(), *PartyList[c]);
                party.Level = Rows[c].Level;
                Parties.push_back(&party);
                bound.push_back(&party);
            } else {
                bound.push_back(&BindRowAs(control, Rows[c], line));
            }
        }
        for (const TDoorPhonePair& pair : DoorPhonePairs)
            MakeAlternatives(*bound[pair.DoorPhone], *bound[pair.OtherLine],
                             [this, line] { return IsDoorPhoneLine(Image(), line); });
    }
}

} // namespace zelvo
