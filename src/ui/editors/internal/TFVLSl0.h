// Services A: the first, sixth and seventh permission bytes, and the redirection and idle times in seconds.
#pragma once

#include "editors/internal/TFlagListPage.h"

namespace zelvo {

class TFVLSl0 : public TFlagListPage {
    Q_OBJECT
public:
    TFVLSl0(QWidget* owner, TData& image, TNLS& texts);
};

} // namespace zelvo
