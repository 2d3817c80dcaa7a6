// Which of the two groups each internal line belongs to mainly, and the department whose
// ringing it may pick up: two selectors per line. Open to every level.
#pragma once

#include "editors/internal/TLineBlocksPage.h"

namespace zelvo {

class TFVLSkupiny : public TLineBlocksPage {
    Q_OBJECT
public:
    TFVLSkupiny(QWidget* owner, TData& image, TNLS& texts);
};

} // namespace zelvo
