#include "editors/internal/TFlagListPage.h"

#include <QComboBox>
#include <array>

#include "config/DoorPhones.h"
#include "editors/internal/LineLabels.h"
#include "editors/internal/TPartyBinding.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace {
// Design-time captions; the language file names each box's service.
constexpr std::array<const char*, 8> BitDesigns = {"bit 0", "bit 1", "bit 2", "bit 3",
                                                   "bit 4", "bit 5", "bit 6", "bit 7"};
} // namespace

TFlagListPage::TFlagListPage(QWidget* owner, TData& image, TNLS& texts, int captionTag, const char* caption)
    : TDForm(owner, image, texts) {
    setWindowTitle(QString::fromUtf8(caption));
    SetTag(this, captionTag);
}

std::size_t TFlagListPage::AddFlags(const TFlagByte& flags) {
    std::vector<const char*> designs;
    for (const int bit : flags.Bits())
        designs.push_back(BitDesigns[static_cast<std::size_t>(bit)]);
    const std::size_t first = Rows.size();
    for (TFormRow& row : FlagRows(flags.Byte, flags.FirstText, designs, flags.Bits())) {
        row.Level = TInputLevel::EveryLevel;
        Rows.push_back(std::move(row));
        Party.push_back(false);
    }
    Rows[first].NewColumn = true;
    // A byte with a box for door phones and one for the other lines on the same bit.
    const auto bits = flags.Bits();
    if (bits.size() > InternalLineFlag::OtherLineBox &&
        bits[InternalLineFlag::DoorPhoneBox] == bits[InternalLineFlag::OtherLineBox])
        DoorPhonePairs.push_back({first + InternalLineFlag::DoorPhoneBox, first + InternalLineFlag::OtherLineBox});
    return first;
}

std::size_t TFlagListPage::AddNumber(int tag, const char* design, TField field, bool newColumn) {
    Rows.push_back({tag, design, TFormKind::Number, field, {}, TInputLevel::EveryLevel, newColumn});
    Party.push_back(false);
    return Rows.size() - 1;
}

std::size_t TFlagListPage::AddParty(int tag, const char* design, TField field, bool newColumn) {
    Rows.push_back({tag, design, TFormKind::Selector, field, {}, TInputLevel::EveryLevel, newColumn});
    Party.push_back(true);
    return Rows.size() - 1;
}

void TFlagListPage::Lay(int perColumn, std::vector<TColumnHeading> headings) {
    LineBlocks = new TLineBlocks(this, Rows, perColumn, std::move(headings));
}

void TFlagListPage::BuildRows() {
    LineBlocks->SetLines(InternalLineBlocks(Image()));
    for (int block = 0; block < LineBlocks->Count(); ++block) {
        const std::size_t line = LineBlocks->LineRecord(block);
        std::vector<TBinding*> bound;
        for (std::size_t c = 0; c < Rows.size(); ++c) {
            QWidget* control = LineBlocks->Control(block, static_cast<int>(c));
            if (Party[c]) {
                auto& party = BindRow<TPartyBinding>(qobject_cast<QComboBox*>(control), TFieldRef{Rows[c].Field, line},
                                                     Image(), Texts());
                party.Level = Rows[c].Level;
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
