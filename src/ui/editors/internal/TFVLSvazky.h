// How each internal line reaches the public network: its bundle and priority there (the
// supervisor's), and the external line it takes first (open to every level).
#pragma once

#include "editors/internal/TLineBlocksPage.h"

namespace zelvo {

class TFVLSvazky : public TLineBlocksPage {
    Q_OBJECT
public:
    TFVLSvazky(QWidget* owner, TData& image, TNLS& texts);
};

} // namespace zelvo
