// The prepaid tariff credit of each internal line, in money at the unit price of the
// accounting page. Open to every level.
#pragma once

#include "editors/internal/TLineBlocksPage.h"

namespace zelvo {

class TFVLP16kHz : public TLineBlocksPage {
    Q_OBJECT
public:
    TFVLP16kHz(QWidget* owner, TData& image, TNLS& texts);
};

} // namespace zelvo
