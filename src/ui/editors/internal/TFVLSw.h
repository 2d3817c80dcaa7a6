// The switch each internal line works (switch 1, switch 2 or none) and what the switch does
// when the line calls it. The supervisor's alone.
#pragma once

#include "editors/internal/TLineBlocksPage.h"

namespace zelvo {

class TFVLSw : public TLineBlocksPage {
    Q_OBJECT
public:
    TFVLSw(QWidget* owner, TData& image, TNLS& texts);
};

} // namespace zelvo
