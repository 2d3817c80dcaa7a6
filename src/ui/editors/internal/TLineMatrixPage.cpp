/*
 * Owns one check matrix in a vertical layout. Each BuildRows sets its rows from the current
 * image's internal lines and binds it.
 */
#include "editors/internal/TLineMatrixPage.h"

#include <QVBoxLayout>

#include "editors/internal/LineLabels.h"

namespace zelvo {

TLineMatrixPage::TLineMatrixPage(QWidget* owner, TData& image, TNLS& texts, std::vector<TMatrixColumn> columns)
    : TDForm(owner, image, texts), Boxes(new TCheckMatrix(this, std::move(columns))), Body(new QVBoxLayout(this)) {
    Body->addWidget(Boxes->Widget(), 1);
}

void TLineMatrixPage::PlaceAbove(QWidget* widget, Qt::Alignment alignment) {
    // Inserting before the last item keeps the matrix at the bottom: two calls give first widget,
    // second widget, matrix. The matrix's stretch of 1 against 0 gives it the spare height.
    Body->insertWidget(Body->count() - 1, widget, 0, alignment);
}

void TLineMatrixPage::BuildRows() {
    Boxes->SetRows(InternalLineBlocks(Image()));
    BindMatrix(*Boxes);
}

} // namespace zelvo
