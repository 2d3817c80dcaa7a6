// A page whose body is one check matrix with a row per internal line, filling the page below
// whatever the page places above it. The rows are rebuilt and bound on every reload.
#pragma once

#include <vector>

#include "editors/TCheckMatrix.h"
#include "editors/TDForm.h"

class QVBoxLayout;

namespace zelvo {

class TLineMatrixPage : public TDForm {
    Q_OBJECT
public:
    TCheckMatrix& Matrix() const { return *Boxes; }

protected:
    TLineMatrixPage(QWidget* owner, TData& image, TNLS& texts, std::vector<TMatrixColumn> columns);

    // Places a widget above the matrix.
    void PlaceAbove(QWidget* widget, Qt::Alignment alignment = {});
    void BuildRows() override;

private:
    TCheckMatrix* Boxes;
    QVBoxLayout* Body;
};

} // namespace zelvo
