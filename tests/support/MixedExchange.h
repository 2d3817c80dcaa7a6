// A model exchange with some of every line kind and a few short-dial parts: the exchange the
// transfer and comparison tests read and write whole.
#pragma once

#include <cstdint>

#include "model/TExchangeModel.h"

namespace zelvo::test {

inline sim::TExchangeSetup MixedExchange(std::uint16_t version, std::uint32_t seed = 7) {
    return sim::TExchangeSetup{.Version = version,
                               .InternalLines = 20,
                               .SystemPhones = 4,
                               .ExternalLines = 6,
                               .EmLines = 2,
                               .GsmLines = 2,
                               .IsdnChannels = 4,
                               .SpeedDialParts = 5,
                               .Seed = seed};
}

} // namespace zelvo::test
