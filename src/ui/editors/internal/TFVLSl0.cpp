/*
 * Builds Services A from permission bytes 1, 6 and 7, then the redirection and idle times. They
 * are added in display order before Lay arranges them.
 */
#include "editors/internal/TFVLSl0.h"

namespace zelvo {

TFVLSl0::TFVLSl0(QWidget* owner, TData& image, TNLS& texts)
    : TFlagListPage(owner, image, texts, 3900, "Vnitřní linky - Služby A") {
    AddFlags(InternalLineFlag::Permissions1);
    AddFlags(InternalLineFlag::Permissions6);
    AddFlags(InternalLineFlag::Permissions7);
    AddNumber(3902, "Čas přesměrování [s]", InternalLine::RedirectionTime, true);
    AddNumber(3903, "Čas nečinnosti [s]", InternalLine::IdleTime);
    Lay(8);
}

} // namespace zelvo
