/*
 * Builds Services C from permission bytes 4 and 5, then the intrusion, calling and department
 * levels, in that order. Only the first level carries the extra true flag.
 */
#include "editors/internal/TFVLSl4.h"

namespace zelvo {

TFVLSl4::TFVLSl4(QWidget* owner, TData& image, TNLS& texts)
    : TFlagListPage(owner, image, texts, 3920, "Vnitřní linky - Služby C") {
    AddFlags(InternalLineFlag::Permissions4);
    AddFlags(InternalLineFlag::Permissions5);
    AddNumber(3908, "Úroveň napojení", InternalLine::IntrusionLevel, true);
    AddNumber(3909, "Úroveň volání", InternalLine::CallingLevel);
    AddNumber(3911, "Úroveň v odd.", InternalLine::DepartmentLevel);
    Lay(8);
}

} // namespace zelvo
