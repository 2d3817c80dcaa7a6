#include "editors/internal/TFVLP16kHz.h"

#include "config/fields/InternalLineFields.h"
#include "editors/internal/LineLabels.h"
#include "widgets/Tags.h"

namespace zelvo {

TFVLP16kHz::TFVLP16kHz(QWidget* owner, TData& image, TNLS& texts) : TDForm(owner, image, texts) {
    setWindowTitle(QStringLiteral("VL - Kredit tarifu"));
    SetTag(this, 3700);
    LineBlocks = new TLineBlocks(this,
                                 {{3701,
                                   "Předplaceno [Kč]",
                                   TFormKind::Credit,
                                   InternalLineService::PrepaidCredit,
                                   {},
                                   TInputLevel::EveryLevel}},
                                 1);
}

void TFVLP16kHz::BuildRows() {
    LineBlocks->SetLines(InternalLineBlocks(Image()));
    BindBlocks(*LineBlocks);
}

} // namespace zelvo
