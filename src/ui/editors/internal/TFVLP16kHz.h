// The prepaid tariff credit of each internal line, in money at the unit price of the
// accounting page. Open to every level.
#pragma once

#include "editors/TDForm.h"
#include "editors/TLineBlocks.h"

namespace zelvo {

class TFVLP16kHz : public TDForm {
    Q_OBJECT
public:
    TFVLP16kHz(QWidget* owner, TData& image, TNLS& texts);
    TLineBlocks* Blocks() const { return LineBlocks; }

protected:
    void BuildRows() override;

private:
    TLineBlocks* LineBlocks;
};

} // namespace zelvo
