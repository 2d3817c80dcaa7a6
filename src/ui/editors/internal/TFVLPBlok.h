// Each internal line's password and blocking state: do not disturb, lock and blocked. Open to
// every level; the password shows as stars and takes only what a line password may hold.
#pragma once

#include "editors/internal/TLineBlocksPage.h"

namespace zelvo {

class TFVLPBlok : public TLineBlocksPage {
    Q_OBJECT
public:
    TFVLPBlok(QWidget* owner, TData& image, TNLS& texts);
};

} // namespace zelvo
