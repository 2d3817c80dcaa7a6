/*
 * Declares the credit page: one credit edit per line under caption 3700, bound to the prepaid
 * credit and open to every level.
 */
#include "editors/internal/TFVLP16kHz.h"

#include "config/fields/InternalLineFields.h"

namespace zelvo {

TFVLP16kHz::TFVLP16kHz(QWidget* owner, TData& image, TNLS& texts)
    : TLineBlocksPage(owner, image, texts, 3700, "VL - Kredit tarifu",
                      {{3701,
                        "Předplaceno [Kč]",
                        TFormKind::Credit,
                        InternalLineService::PrepaidCredit,
                        {},
                        TInputLevel::EveryLevel}}) {}

} // namespace zelvo
