// The bundles each internal line may seize by direct selection: a check matrix of one row per
// line, bundles 1..8 as the bits of the line's byte. Open to every level.
#pragma once

#include "editors/internal/TLineMatrixPage.h"

namespace zelvo {

class TFVLSmiSv : public TLineMatrixPage {
    Q_OBJECT
public:
    TFVLSmiSv(QWidget* owner, TData& image, TNLS& texts);
};

} // namespace zelvo
