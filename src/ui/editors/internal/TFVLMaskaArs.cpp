#include "editors/internal/TFVLMaskaArs.h"

#include <QVBoxLayout>
#include <array>

#include "config/fields/InternalLineFields.h"
#include "editors/TCheckMatrix.h"
#include "editors/internal/InternalLineMatrixTexts.h"
#include "editors/internal/LineLabels.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace {
constexpr std::array<const char*, 4> MaskHeadings = {"1", "2", "3", "4"};
} // namespace

TFVLMaskaArs::TFVLMaskaArs(QWidget* owner, TData& image, TNLS& texts) : TDForm(owner, image, texts) {
    setWindowTitle(QString::fromUtf8("Vnitřní linky - Maska pro analýzu volby"));
    SetTag(this, InternalLineMatrixText::MasksCaption);
    Boxes = new TCheckMatrix(this, BitColumns(InternalLine::DialAnalysisMasks, MaskHeadings, TInputLevel::Supervisor));
    Boxes->WriteRowsWhole(InternalLine::DialAnalysisMasks);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Boxes->Widget(), 1);
}

void TFVLMaskaArs::BuildRows() {
    Boxes->SetRows(InternalLineBlocks(Image()));
    BindMatrix(*Boxes);
}

} // namespace zelvo
