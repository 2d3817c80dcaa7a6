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

// Service commands.
const TBlock& PortStatus();        // 22: the panel's port states, and the ISDN readiness check
const TBlock& IsdnUploadControl(); // 103: start and end of an ISDN module upload
const TBlock& IsdnUploadRecord();  // 104: one 128-byte record of ISDN module software
const TBlock& Clock();             // 105: read or set the exchange's clock
const TBlock& Reset();             // 106
const TBlock& IsdnTrace();         // 107: one piece of an ISDN module's trace
const TBlock& UploadPreparation(); // 110
const TBlock& UploadChunk();       // 111: one 256-byte chunk of exchange software
const TBlock& UploadCompletion();  // 112: the CRC and the file name
const TBlock& ExchangeMemory();    // 113: whether the exchange can take new software
const TBlock& LogRecords();        // 115: one accounting or log record
const TBlock& SiteData();          // 118
const TBlock& GsmStates();         // 121

} // namespace zelvo::blocks
