/*
 * Builds Services B from permission bytes 2, 3 and 8 only, added in order before Lay(9) arranges
 * them.
 */
#include "editors/internal/TFVLSl2.h"

namespace zelvo {

TFVLSl2::TFVLSl2(QWidget* owner, TData& image, TNLS& texts)
    : TFlagListPage(owner, image, texts, 3910, "Vnitřní linky - Služby B") {
    AddFlags(InternalLineFlag::Permissions2);
    AddFlags(InternalLineFlag::Permissions3);
    AddFlags(InternalLineFlag::Permissions8);
    Lay(9);
}

} // namespace zelvo
