#include "editors/internal/TFVLSkupiny.h"

#include <QComboBox>

#include "config/fields/InternalLineFields.h"
#include "editors/internal/LineLabels.h"
#include "editors/internal/TNumberedBinding.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace {
constexpr int GroupWord = 504;
constexpr int DepartmentWord = 505;
} // namespace

TFVLSkupiny::TFVLSkupiny(QWidget* owner, TData& image, TNLS& texts) : TDForm(owner, image, texts) {
    setWindowTitle(QString::fromUtf8("Příslušnost oddělení pro přebírání zvonění"));
    SetTag(this, 3200);
    LineBlocks = new TLineBlocks(
        this,
        {{3201, "Hlavní skupina", TFormKind::Selector, InternalLine::MainGroup, {}, TInputLevel::EveryLevel},
         {3202,
          "Příslušnost k oddělení",
          TFormKind::Selector,
          InternalLine::PickupDepartment,
          {},
          TInputLevel::EveryLevel}},
        1);
}

void TFVLSkupiny::BuildRows() {
    LineBlocks->SetLines(InternalLineBlocks(Image()));
    for (int block = 0; block < LineBlocks->Count(); ++block) {
        const std::size_t line = LineBlocks->LineRecord(block);
        BindRow<TNumberedBinding>(LineBlocks->Selector(block, 0), TFieldRef{InternalLine::MainGroup, line}, Texts(),
                                  GroupWord, 2)
            .Level = TInputLevel::EveryLevel;
        BindRow<TNumberedBinding>(LineBlocks->Selector(block, 1), TFieldRef{InternalLine::PickupDepartment, line},
                                  Texts(), DepartmentWord, 8, "---")
            .Level = TInputLevel::EveryLevel;
    }
}

} // namespace zelvo
