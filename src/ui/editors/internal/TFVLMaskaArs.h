// The dial-analysis masks of the internal lines: a check matrix of one row per line, masks
// 1..4 as bits 0..3 of the line's mask byte. The exchange expects the byte's high bits to be 0,
// so a row with a changed box writes the whole byte. The supervisor's page alone.
#pragma once

#include "editors/internal/TLineMatrixPage.h"

namespace zelvo {

class TFVLMaskaArs : public TLineMatrixPage {
    Q_OBJECT
public:
    TFVLMaskaArs(QWidget* owner, TData& image, TNLS& texts);
};

} // namespace zelvo
