/*
 * Declares the switch page as two supervisor-only selectors per internal line, on the
 * InternalLine::Switch and SwitchAction fields. TLineBlocksPage builds and binds them by these
 * rows, and both lists are built from the language file's texts.
 */
#include "editors/internal/TFVLSw.h"

#include "config/fields/InternalLineFields.h"
#include "editors/internal/TextEntries.h"

namespace zelvo {

namespace {
constexpr int SwitchCaption = 9790; // Common
constexpr int SwitchWord = 9791;    // Texty: "Spínač "
// Texty: "Žádná", "Rudadiza 1s", "Rudadiza 2s", "Rudadiza 3s".
const std::vector<TTextEntry> Actions = {{9792, 0}, {9793, 1}, {9794, 2}, {9795, 3}};
} // namespace

// The switch selector gets the codes 0 and 1, labelled with the word and 1 or 2, and "-" for 255.
// The action selector gets the codes 0..3 of Actions, each with its own text.
TFVLSw::TFVLSw(QWidget* owner, TData& image, TNLS& texts)
    : TLineBlocksPage(owner, image, texts, 4300, "Vnitřní linky - Spínače",
                      {{SwitchCaption,
                        "Spínač",
                        TFormKind::Selector,
                        InternalLine::Switch,
                        {},
                        TInputLevel::Supervisor,
                        false,
                        NumberedEntries(SwitchWord, 2, "-")},
                       {4301,
                        "Akce spínače",
                        TFormKind::Selector,
                        InternalLine::SwitchAction,
                        {},
                        TInputLevel::Supervisor,
                        false,
                        TextEntries(Actions)}}) {}

} // namespace zelvo
