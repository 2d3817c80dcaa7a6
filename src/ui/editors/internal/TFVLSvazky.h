// How each internal line reaches the public network: its bundle and priority there (the
// supervisor's), and the external line it takes first (open to every level).
#pragma once

#include "editors/TDForm.h"
#include "editors/TLineBlocks.h"

namespace zelvo {

class TFVLSvazky : public TDForm {
    Q_OBJECT
public:
    TFVLSvazky(QWidget* owner, TData& image, TNLS& texts);
    TLineBlocks* Blocks() const { return LineBlocks; }

protected:
    void BuildRows() override;

private:
    TLineBlocks* LineBlocks;
};

} // namespace zelvo
