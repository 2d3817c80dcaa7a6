// Activation of services: the two activation bytes under their headings, and the two parties a
// selective activation names, chosen from every call target.
#pragma once

#include "editors/internal/TFlagListPage.h"

namespace zelvo {

class TFVLSl7 : public TFlagListPage {
    Q_OBJECT
public:
    TFVLSl7(QWidget* owner, TData& image, TNLS& texts);
    // The captions of the two party selectors.
    static constexpr int FirstPartyText = 9760;
};

} // namespace zelvo
