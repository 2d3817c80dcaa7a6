#include "editors/internal/TFVLSmiSv.h"

#include <QVBoxLayout>
#include <array>

#include "config/fields/InternalLineFields.h"
#include "editors/TCheckMatrix.h"
#include "editors/internal/InternalLineMatrixTexts.h"
#include "editors/internal/LineLabels.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace {
constexpr std::array<const char*, 8> BundleHeadings = {"1", "2", "3", "4", "5", "6", "7", "8"};
} // namespace

TFVLSmiSv::TFVLSmiSv(QWidget* owner, TData& image, TNLS& texts) : TDForm(owner, image, texts) {
    using namespace InternalLineMatrixText;
    setWindowTitle(QString::fromUtf8("Vnitřní linky - Smí přímou volbou na svazky"));
    SetTag(this, BundlesCaption);
    Boxes = new TCheckMatrix(this, BitColumns(InternalLine::DirectBundles, BundleHeadings, TInputLevel::EveryLevel));
    Boxes->AddGroupHeading(0, static_cast<int>(BundleHeadings.size()), BundlesHeading, "Přístupné svazky");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Boxes->Widget(), 1);
}

void TFVLSmiSv::BuildRows() {
    Boxes->SetRows(InternalLineBlocks(Image()));
    BindMatrix(*Boxes);
}

} // namespace zelvo
