/*
 * Builds the activation page from the two activation bytes and the two selective parties,
 * captioned by FirstPartyText and the text after it. Lay adds heading 3931 at index 0 and heading
 * 3932 at index 1.
 */
#include "editors/internal/TFVLSl7.h"

namespace zelvo {

TFVLSl7::TFVLSl7(QWidget* owner, TData& image, TNLS& texts)
    : TFlagListPage(owner, image, texts, 3930, "Vnitřní linky - Aktivace služeb") {
    AddFlags(InternalLineFlag::Activation1);
    AddFlags(InternalLineFlag::Activation2);
    AddParty(FirstPartyText, "Účastník 1", InternalLine::SelectiveParty1, true);
    AddParty(FirstPartyText + 1, "Účastník 2", InternalLine::SelectiveParty2);
    Lay(8, {{0, 3931, "Upozorňuje od"}, {1, 3932, "Selektivní aktivace"}});
}

} // namespace zelvo
