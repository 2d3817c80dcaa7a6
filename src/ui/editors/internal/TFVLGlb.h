// The internal lines' settings common to every line: dialling and transfer times, the digits
// that stand for "#" and "*" when dialling by pulses, and the DTMF timings. The supervisor's.
#pragma once

#include "editors/TDForm.h"

namespace zelvo {

class TFVLGlb : public TDForm {
    Q_OBJECT
public:
    TFVLGlb(QWidget* owner, TData& image, TNLS& texts);
};

} // namespace zelvo
