#include "editors/internal/TFVLSw.h"

#include <QComboBox>

#include "config/fields/InternalLineFields.h"
#include "editors/internal/LineLabels.h"
#include "editors/internal/TNumberedBinding.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace {
constexpr int SwitchCaption = 9790; // Common
constexpr int SwitchWord = 9791;    // Texty: "Spínač "
// Texty: "Žádná", "Rudadiza 1s", "Rudadiza 2s", "Rudadiza 3s".
const std::vector<TTextEntry> Actions = {{9792, 0}, {9793, 1}, {9794, 2}, {9795, 3}};
} // namespace

TFVLSw::TFVLSw(QWidget* owner, TData& image, TNLS& texts) : TDForm(owner, image, texts) {
    setWindowTitle(QString::fromUtf8("Vnitřní linky - Spínače"));
    SetTag(this, 4300);
    LineBlocks = new TLineBlocks(this,
                                 {{SwitchCaption, "Spínač", TFormKind::Selector, InternalLine::Switch},
                                  {4301, "Akce spínače", TFormKind::Selector, InternalLine::SwitchAction}},
                                 1);
}

void TFVLSw::BuildRows() {
    LineBlocks->SetLines(InternalLineBlocks(Image()));
    for (int block = 0; block < LineBlocks->Count(); ++block) {
        const std::size_t line = LineBlocks->LineRecord(block);
        BindRow<TNumberedBinding>(LineBlocks->Selector(block, 0), TFieldRef{InternalLine::Switch, line}, Texts(),
                                  SwitchWord, 2, "-");
        BindRow<TTextListBinding>(LineBlocks->Selector(block, 1), TFieldRef{InternalLine::SwitchAction, line}, Texts(),
                                  Actions);
    }
}

} // namespace zelvo
