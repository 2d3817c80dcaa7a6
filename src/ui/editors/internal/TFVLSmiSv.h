// The bundles each internal line may seize by direct selection: a check matrix of one row per
// line, bundles 1..8 as the bits of the line's byte. Open to every level.
#pragma once

#include "editors/TDForm.h"

namespace zelvo {

class TCheckMatrix;

class TFVLSmiSv : public TDForm {
    Q_OBJECT
public:
    TFVLSmiSv(QWidget* owner, TData& image, TNLS& texts);

    TCheckMatrix& Matrix() const { return *Boxes; }

protected:
    void BuildRows() override;

private:
    TCheckMatrix* Boxes;
};

} // namespace zelvo
