/*
 * Declares the blocking page under caption 3600: a password edit and three checks per line, all
 * open to every level. Only the do-not-disturb check carries the extra true flag, and the block
 * page also receives 3 and heading 3602 at index 1.
 */
#include "editors/internal/TFVLPBlok.h"

#include "config/fields/InternalLineFields.h"

namespace zelvo {

TFVLPBlok::TFVLPBlok(QWidget* owner, TData& image, TNLS& texts)
    : TLineBlocksPage(
          owner, image, texts, 3600, "Vnitřní linky - Blokování",
          {{3601, "Heslo", TFormKind::Password, InternalLineService::Password, {}, TInputLevel::EveryLevel},
           {3610, "Nerušit", TFormKind::Check, InternalLineService::DoNotDisturb, {}, TInputLevel::EveryLevel, true},
           {3611, "Zámek", TFormKind::Check, InternalLineService::Lock, {}, TInputLevel::EveryLevel},
           {3612, "Blokovaná", TFormKind::Check, InternalLineService::Blocked, {}, TInputLevel::EveryLevel}},
          3, {{1, 3602, "Nastaveno"}}) {}

} // namespace zelvo
