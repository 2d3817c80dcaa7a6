// The switch each internal line works (switch 1, switch 2 or none) and what the switch does
// when the line calls it. The supervisor's alone.
#pragma once

#include "editors/TDForm.h"
#include "editors/TLineBlocks.h"

namespace zelvo {

class TFVLSw : public TDForm {
    Q_OBJECT
public:
    TFVLSw(QWidget* owner, TData& image, TNLS& texts);
    TLineBlocks* Blocks() const { return LineBlocks; }

protected:
    void BuildRows() override;

private:
    TLineBlocks* LineBlocks;
};

} // namespace zelvo
