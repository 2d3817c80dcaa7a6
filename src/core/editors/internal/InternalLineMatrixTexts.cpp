/*
 * Lists the language-text keys of the internal-line matrix pages: captions, headings and tabs from
 * the Common section, and the popup commands from the Menu section.
 */
#include "editors/internal/InternalLineMatrixTexts.h"

namespace zelvo {

std::vector<TTextKey> InternalLineMatrixTexts() {
    using namespace InternalLineMatrixText;
    std::vector<TTextKey> keys;
    for (const int id :
         {ClassesCaption, SavingUnitHeading, Bit6Heading, Bit7Heading, MasksCaption, BundlesCaption, BundlesHeading})
        keys.push_back({TNlsSection::Common, id});
    // Tab ids run on from DayTab: 3510, 3511, 3512.
    for (int tab = 0; tab < TabCount; ++tab)
        keys.push_back({TNlsSection::Common, DayTab + tab});
    for (int command = 0; command < CommandCount; ++command)
        keys.push_back({TNlsSection::Menu, FirstCommand + command});
    return keys;
}

} // namespace zelvo
