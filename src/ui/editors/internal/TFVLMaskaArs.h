// The dial-analysis masks of the internal lines: a check matrix of one row per line, masks
// 1..4 as bits 0..3 of the line's mask byte. The exchange expects the byte's high bits to be 0,
// so a row with a changed box writes the whole byte. The supervisor's page alone.
#pragma once

#include "editors/TDForm.h"

namespace zelvo {

class TCheckMatrix;

class TFVLMaskaArs : public TDForm {
    Q_OBJECT
public:
    TFVLMaskaArs(QWidget* owner, TData& image, TNLS& texts);

    TCheckMatrix& Matrix() const { return *Boxes; }

protected:
    void BuildRows() override;

private:
    TCheckMatrix* Boxes;
};

} // namespace zelvo
