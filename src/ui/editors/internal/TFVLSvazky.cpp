#include "editors/internal/TFVLSvazky.h"

#include <QComboBox>
#include <QSpinBox>

#include "config/fields/InternalLineFields.h"
#include "editors/internal/LineLabels.h"
#include "editors/internal/TExternalLineBinding.h"
#include "editors/internal/TNumberedBinding.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace {
constexpr int BundleWord = 2605;
constexpr int PriorityCaption = 9796;
constexpr int BundleCount = 16;
} // namespace

TFVLSvazky::TFVLSvazky(QWidget* owner, TData& image, TNLS& texts) : TDForm(owner, image, texts) {
    setWindowTitle(QString::fromUtf8("Přidělení svazků"));
    SetTag(this, 4200);
    LineBlocks = new TLineBlocks(
        this,
        {{4201, "Svazek VTS", TFormKind::Selector, InternalLine::PublicBundle},
         {PriorityCaption, "Priorita", TFormKind::Number, InternalLine::Priority},
         {4202, "Prioritní", TFormKind::Selector, InternalLine::PriorityTrunk, {}, TInputLevel::EveryLevel}},
        1);
}

void TFVLSvazky::BuildRows() {
    LineBlocks->SetLines(InternalLineBlocks(Image()));
    for (int block = 0; block < LineBlocks->Count(); ++block) {
        const std::size_t line = LineBlocks->LineRecord(block);
        BindRow<TNumberedBinding>(LineBlocks->Selector(block, 0), TFieldRef{InternalLine::PublicBundle, line}, Texts(),
                                  BundleWord, BundleCount, "---");
        BindRowAs(LineBlocks->Control(block, 1), LineBlocks->Controls()[1], line);
        BindRow<TExternalLineBinding>(LineBlocks->Selector(block, 2), TFieldRef{InternalLine::PriorityTrunk, line},
                                      Image(), Texts())
            .Level = TInputLevel::EveryLevel;
    }
}

} // namespace zelvo
