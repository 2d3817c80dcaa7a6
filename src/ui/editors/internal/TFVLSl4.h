// Services C: the fourth and fifth permission bytes and the three levels (intrusion, calling and
// department), 0..15 each.
#pragma once

#include "editors/internal/TFlagListPage.h"

namespace zelvo {

class TFVLSl4 : public TFlagListPage {
    Q_OBJECT
public:
    TFVLSl4(QWidget* owner, TData& image, TNLS& texts);
};

} // namespace zelvo
