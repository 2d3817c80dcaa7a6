// The block handlers that need more than the plain table rules, one family per file.
#pragma once

#include "engine/TBlock.h"

namespace zelvo::blocks {

const TBlock& InternalLineNumbers();  // 14: three symbols per line below 1.74
const TBlock& InternalLineDdi();      // 33
const TBlock& InternalLineServices(); // 16
const TBlock& ExternalLineAccess();   // 20: rotated below 1.70
const TBlock& EmLines();              // 27
const TBlock& SpeedDialPool();        // 24: only the parts in use
const TBlock& RingingIndex();         // 36: high byte first on the wire, kept increasing
const TBlock& ExchangeInfo();         // 39: read only on the wire
const TBlock& HardwareSlots();        // 40: compared, not written, when writing
const TBlock& SystemPhones();         // 26: older 83-byte layout below effective 2.10
const TBlock& DialAnalysis();         // 43: older eight-part layout up to effective 2.10
const TBlock& Routes();               // 44: older eight-part layout up to effective 2.10

// Older layouts below 1.70, converted through the staging area.
const TBlock& StagedGlobalSettings();   // 0
const TBlock& StagedGroupSwitchTimes(); // 11
const TBlock& StagedInternalLines();    // 15
const TBlock& StagedExternalLines();    // 19
const TBlock& OlderPhoneReferences();   // 18: read and not kept
const TBlock& OlderPhoneKeys();         // 25

const TBlock& Identification(); // 100
const TBlock& EndOfWrite();     // 101
const TBlock& Activation();     // 102
const TBlock& TypeCheck();      // 108

} // namespace zelvo::blocks
