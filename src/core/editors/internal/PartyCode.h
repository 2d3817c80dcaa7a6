// A PartyCode is one byte that names a call target or source: an internal line by its
// index, a department, the operator, the voice mail, or none. Pages offer the targets in a
// fixed order and store the code of the chosen one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zelvo {

class TData;
class TNLS;

namespace PartyCode {
inline constexpr std::uint8_t None = 255;
inline constexpr std::uint8_t Operator = 254;
inline constexpr std::uint8_t VoiceMail = 253;
inline constexpr std::uint8_t FirstDepartment = 240;   // departments 1..8: 240..247
inline constexpr std::uint8_t FirstSecondTarget = 224; // the second set of eight: 224..231
inline constexpr std::uint8_t SingleTarget = 232;
} // namespace PartyCode

// A run of targets after the lines: Count codes from FirstCode, named by a text, followed by
// their number 1..Count when the run has more than one.
struct TPartyRun {
    std::uint8_t FirstCode;
    std::uint8_t Count;
    int TextId;
    bool InShortList; // offered by the selectors that list fewer targets
};

inline constexpr std::array<TPartyRun, 5> PartyRuns = {{
    {PartyCode::Operator, 1, 506, true},
    {PartyCode::VoiceMail, 1, 507, true},
    {PartyCode::FirstDepartment, 8, 505, true},
    {PartyCode::FirstSecondTarget, 8, 517, false},
    {PartyCode::SingleTarget, 1, 518, false},
}};

// Every target, or the short list some pages offer: without the second set of eight and the
// single target (224..232).
enum class TPartyList : std::uint8_t { All, Short };

struct TPartyChoice {
    std::uint8_t Code;
    std::string Text; // UTF-8
    std::string Hint; // a line's name; empty for the others
};

// "-" (none), the lines in number order with their labels, then the runs above that the list
// offers.
std::vector<TPartyChoice> PartyChoices(const TData& data, const TNLS& texts, TPartyList list = TPartyList::All);

} // namespace zelvo
