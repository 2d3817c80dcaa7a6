// The ids of the language texts of the internal-line pages that are check matrices (classes
// of service, dial-analysis masks, directly seized bundles) and of the matrix popup they share.
#pragma once

namespace zelvo {

namespace InternalLineMatrixText {
// Common: captions by tag.
inline constexpr int ClassesCaption = 3500;
inline constexpr int SavingUnitHeading = 3501; // over the two boxes of bits 6 and 7
inline constexpr int DayTab = 3510;            // then night 3511, private calls 3512
inline constexpr int TabCount = 3;
inline constexpr int Bit6Heading = 3513;
inline constexpr int Bit7Heading = 3514;
inline constexpr int MasksCaption = 3300;
inline constexpr int BundlesCaption = 4100;
inline constexpr int BundlesHeading = 4101;
// Menu: the matrix commands, set all .. clear column.
inline constexpr int FirstCommand = 3300;
inline constexpr int CommandCount = 6;
} // namespace InternalLineMatrixText

} // namespace zelvo
