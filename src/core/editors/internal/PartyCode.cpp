/*
 * Builds the party-target list: "-" for none, then each internal line in the image's line order
 * with its label and its name as hint, then the fixed target runs. The short list leaves out the
 * runs not marked for it.
 */
#include "editors/internal/PartyCode.h"

#include "config/TData.h"
#include "editors/internal/LineLabel.h"
#include "text/TNLS.h"

namespace zelvo {

std::vector<TPartyChoice> PartyChoices(const TData& data, const TNLS& texts, TPartyList list) {
    std::vector<TPartyChoice> choices;
    choices.push_back({PartyCode::None, "-", {}});
    for (std::size_t i = 0; i < data.InternalLineCount(); ++i) {
        const std::uint8_t line = data.InternalLineOrder[i];
        choices.push_back({line, LineLabel(data, line), LineName(data, line)});
    }
    for (const TPartyRun& run : PartyRuns) {
        if (list == TPartyList::Short && !run.InShortList)
            continue;
        const std::string text = texts.GetText(run.TextId);
        // A run of one gets its bare text, while the eight departments get the text with 1..8 at
        // codes 240..247.
        for (std::uint8_t n = 0; n < run.Count; ++n)
            choices.push_back({static_cast<std::uint8_t>(run.FirstCode + n),
                               run.Count > 1 ? text + std::to_string(n + 1) : text,
                               {}});
    }
    return choices;
}

} // namespace zelvo
