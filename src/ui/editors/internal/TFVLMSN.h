// The identity each internal line shows on outgoing ISDN calls: an MSN for business calls and
// one for private calls, each with or without the line's own digits appended. The
// supervisor's alone.
#pragma once

#include "editors/internal/TLineBlocksPage.h"

namespace zelvo {

class TFVLMSN : public TLineBlocksPage {
    Q_OBJECT
public:
    TFVLMSN(QWidget* owner, TData& image, TNLS& texts);
};

} // namespace zelvo
