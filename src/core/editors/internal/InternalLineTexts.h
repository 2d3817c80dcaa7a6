// The language texts of the internal-lines page and its numbering dialog, by the section
// they live in, so that the language files can be checked to hold every one of them.
#pragma once

#include <vector>

#include "text/TTextKey.h"

namespace zelvo {

namespace InternalLineText {
// Common: captions by tag.
inline constexpr int PageCaption = 3000;
inline constexpr int PortHeading = 3006;
inline constexpr int TypeHeading = 1411;
inline constexpr int NumberHeading = 1302;
inline constexpr int DdiHeading = 3002;
inline constexpr int NameHeading = 3003;
inline constexpr int DialogCaption = 6600;
inline constexpr int ToPortCaption = 6601;
inline constexpr int PortCountCaption = 6602;
inline constexpr int SkipTensCaption = 6603;
inline constexpr int PrefixCaption = 6604;
inline constexpr int StartCaption = 6605;
inline constexpr int OkCaption = 100;
inline constexpr int CancelCaption = 101;
// Menu: the popup commands.
inline constexpr int NumbersToDdi = 3000;
inline constexpr int DdiToNumbers = 3001;
inline constexpr int ClearNumbers = 3003;
inline constexpr int ClearDdi = 3004;
inline constexpr int FromValue = 3005;
// Texty: messages.
inline constexpr int WarningCaption = 2011;
inline constexpr int NumbersTooLong = 6606;
inline constexpr int FromLine = 9712; // in the numbering dialog's title: "<column> from line <label>"
} // namespace InternalLineText

// With the port class names and the party targets.
std::vector<TTextKey> InternalLineTexts();

} // namespace zelvo
