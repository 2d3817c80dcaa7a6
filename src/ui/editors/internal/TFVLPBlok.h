// Each internal line's password and blocking state: do not disturb, lock and blocked. Open to
// every level; the password shows as stars and takes only what a line password may hold.
#pragma once

#include "editors/TDForm.h"
#include "editors/TLineBlocks.h"

namespace zelvo {

class TFVLPBlok : public TDForm {
    Q_OBJECT
public:
    TFVLPBlok(QWidget* owner, TData& image, TNLS& texts);
    TLineBlocks* Blocks() const { return LineBlocks; }

protected:
    void BuildRows() override;

private:
    TLineBlocks* LineBlocks;
};

} // namespace zelvo
