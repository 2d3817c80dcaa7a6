/*
 * Collects the key of every text the internal-lines page and its numbering dialog use, grouped by
 * section: captions in Common, popup commands in Menu, and messages in Texty. It also adds the
 * name of each port class and each party-target run.
 */
#include "editors/internal/InternalLineTexts.h"

#include "editors/internal/PartyCode.h"
#include "editors/internal/PortClass.h"

namespace zelvo {

std::vector<TTextKey> InternalLineTexts() {
    using namespace InternalLineText;
    std::vector<TTextKey> keys;
    for (const int id :
         {PageCaption, PortHeading, TypeHeading, NumberHeading, DdiHeading, NameHeading, DialogCaption, ToPortCaption,
          PortCountCaption, SkipTensCaption, PrefixCaption, StartCaption, OkCaption, CancelCaption})
        keys.push_back({TNlsSection::Common, id});
    for (const int id : {NumbersToDdi, DdiToNumbers, ClearNumbers, ClearDdi, FromValue})
        keys.push_back({TNlsSection::Menu, id});
    for (const int id : {WarningCaption, NumbersTooLong, FromLine})
        keys.push_back({TNlsSection::Texty, id});
    // These names come from the PortClasses and PartyRuns tables, so a row added to either is
    // covered here without further change.
    for (const TPortClassRow& row : PortClasses)
        keys.push_back({TNlsSection::Texty, row.TextId});
    for (const TPartyRun& run : PartyRuns)
        keys.push_back({TNlsSection::Texty, run.TextId});
    return keys;
}

} // namespace zelvo
