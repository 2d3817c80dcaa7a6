#include "editors/internal/TFVLMSN.h"

#include "config/fields/InternalLineFields.h"
#include "editors/internal/LineLabels.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace {

std::vector<TSelectorBinding::TEntry> MsnEntries() {
    std::vector<TSelectorBinding::TEntry> entries;
    for (std::uint32_t msn = 0; msn < 8; ++msn)
        entries.push_back({QStringLiteral("MSN%1").arg(msn + 1), msn});
    return entries;
}

} // namespace

TFVLMSN::TFVLMSN(QWidget* owner, TData& image, TNLS& texts) : TDForm(owner, image, texts) {
    setWindowTitle(QString::fromUtf8("Identifikace odchozích hovorů přes ISDN - MSN pro hovory"));
    SetTag(this, 3400);
    LineBlocks = new TLineBlocks(this,
                                 {{3401, "Služební", TFormKind::Selector, InternalLine::BusinessMsn, MsnEntries()},
                                  {3403, "Přidat provolbu", TFormKind::Check, InternalLine::BusinessAppendDdi},
                                  {3402, "Soukromé", TFormKind::Selector, InternalLine::PrivateMsn, MsnEntries()},
                                  {3403, "Přidat provolbu", TFormKind::Check, InternalLine::PrivateAppendDdi}},
                                 1);
}

void TFVLMSN::BuildRows() {
    LineBlocks->SetLines(InternalLineBlocks(Image()));
    BindBlocks(*LineBlocks);
}

} // namespace zelvo
