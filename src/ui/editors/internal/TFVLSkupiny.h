// Which of the two groups each internal line belongs to mainly, and the department whose
// ringing it may pick up: two selectors per line. Open to every level.
#pragma once

#include "editors/TDForm.h"
#include "editors/TLineBlocks.h"

namespace zelvo {

class TFVLSkupiny : public TDForm {
    Q_OBJECT
public:
    TFVLSkupiny(QWidget* owner, TData& image, TNLS& texts);
    TLineBlocks* Blocks() const { return LineBlocks; }

protected:
    void BuildRows() override;

private:
    TLineBlocks* LineBlocks;
};

} // namespace zelvo
