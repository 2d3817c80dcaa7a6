/*
 * Declares the MSN page as a block page under caption 3400 with four controls per line: a business
 * MSN selector and a private one, each followed by a check that appends the line's DDI. Both
 * checks use text 3403.
 */
#include "editors/internal/TFVLMSN.h"

#include "config/fields/InternalLineFields.h"

namespace zelvo {

namespace {

// Eight entries whose captions are MSN1..MSN8 and whose stored values are 0..7; value 2, for
// example, shows as MSN3.
std::vector<TSelectorBinding::TEntry> MsnEntries() {
    std::vector<TSelectorBinding::TEntry> entries;
    for (std::uint32_t msn = 0; msn < 8; ++msn)
        entries.push_back({QStringLiteral("MSN%1").arg(msn + 1), msn});
    return entries;
}

} // namespace

TFVLMSN::TFVLMSN(QWidget* owner, TData& image, TNLS& texts)
    : TLineBlocksPage(owner, image, texts, 3400, "Identifikace odchozích hovorů přes ISDN - MSN pro hovory",
                      {{3401, "Služební", TFormKind::Selector, InternalLine::BusinessMsn, MsnEntries()},
                       {3403, "Přidat provolbu", TFormKind::Check, InternalLine::BusinessAppendDdi},
                       {3402, "Soukromé", TFormKind::Selector, InternalLine::PrivateMsn, MsnEntries()},
                       {3403, "Přidat provolbu", TFormKind::Check, InternalLine::PrivateAppendDdi}}) {}

} // namespace zelvo
