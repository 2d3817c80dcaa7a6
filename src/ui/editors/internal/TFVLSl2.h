// Services B: the second, third and eighth permission bytes; the eighth has two boxes on bit 4, one
// for door-phone lines and one for the others.
#pragma once

#include "editors/internal/TFlagListPage.h"

namespace zelvo {

class TFVLSl2 : public TFlagListPage {
    Q_OBJECT
public:
    TFVLSl2(QWidget* owner, TData& image, TNLS& texts);
};

} // namespace zelvo
