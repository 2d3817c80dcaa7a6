/*
 * Declares the bundle page as three rows per internal line for TLineBlocksPage: a supervisor-only
 * selector of the public bundle, the priority number, and a selector of the priority trunk whose
 * entries come from ExternalLineEntries. The page supplies only its caption and these rows.
 */
#include "editors/internal/TFVLSvazky.h"

#include "config/fields/InternalLineFields.h"
#include "editors/internal/TExternalLineBinding.h"
#include "editors/internal/TextEntries.h"

namespace zelvo {

namespace {
constexpr int BundleWord = 2605;
constexpr int PriorityCaption = 9796;
// The bundle selector gets the codes 0..15, each labelled with the word and 1..16, and then "---"
// for code 255.
constexpr int BundleCount = 16;
} // namespace

TFVLSvazky::TFVLSvazky(QWidget* owner, TData& image, TNLS& texts)
    : TLineBlocksPage(owner, image, texts, 4200, "Přidělení svazků",
                      {{4201,
                        "Svazek VTS",
                        TFormKind::Selector,
                        InternalLine::PublicBundle,
                        {},
                        TInputLevel::Supervisor,
                        false,
                        NumberedEntries(BundleWord, BundleCount, "---")},
                       {PriorityCaption, "Priorita", TFormKind::Number, InternalLine::Priority},
                       {4202,
                        "Prioritní",
                        TFormKind::Selector,
                        InternalLine::PriorityTrunk,
                        {},
                        TInputLevel::EveryLevel,
                        false,
                        ExternalLineEntries()}}) {}

} // namespace zelvo
