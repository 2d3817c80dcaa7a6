// What a configuration knows about the exchange itself, decoded from the capacity header, the
// exchange information block and the modem settings: the information page and reports show
// these values and never read the bytes themselves.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/DosDateTime.h"

namespace zelvo {

class TData;

struct TExchangeInformation {
    std::string Version;   // "2.20": the major number, then the minor one as two hex digits
    int InternalLines = 0; // analog ports, without system telephones and audio ports
    int SystemPhones = 0;
    int ExternalLines = 0;
    int EmLines = 0;
    int IsdnChannels = 0;
    int GsmLines = 0;
    int AudioPorts = 0;
    std::string Revision; // two upper-case hex digits
    // Texts as the exchange keeps them, in Windows-1250.
    std::string SerialNumber;
    bool MemoryKnown = false; // the exchange described its memory
    std::string Ram;
    std::string Flash;
    // The last changes written at each level; empty when the stamp is no valid date.
    std::optional<TDosDateTimeParts> UserChange;
    std::optional<TDosDateTimeParts> SupervisorChange;
};

TExchangeInformation ExchangeInformationOf(const TData& data);

} // namespace zelvo
