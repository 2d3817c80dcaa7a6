// The external-line selector: every analog, E&M, GSM line and ISDN channel the exchange has,
// by its port code, then "----" for none. Pages of internal lines, external lines and bundles
// offer the same list; only the word for E&M lines differs between them.
#pragma once

#include <vector>

#include "editors/internal/PartyCode.h"

namespace zelvo {

class TData;
class TNLS;

inline constexpr int AnalogLineTextId = 508;
inline constexpr int GsmLineTextId = 509;
inline constexpr int EmLineTextId = 510;
inline constexpr int IsdnLineTextId = 512;
inline constexpr int EmLineRowTextId = 513; // E&M lines as the external-line pages label them

// In the order analog, E&M, GSM, ISDN channels (two per ISDN line, the second marked "L1"),
// the counts taken from the capacity header.
std::vector<TPartyChoice> ExternalLineChoices(const TData& data, const TNLS& texts, int emTextId = EmLineTextId);

} // namespace zelvo
