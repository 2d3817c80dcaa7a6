// Model exchanges of several software generations, made once per process: a run copies the
// one it plays rather than building it.
#pragma once

#include <cstdint>

#include "model/TExchangeModel.h"

namespace zelvo::fuzz {

// One of a fixed set of small exchanges, picked by any byte.
const sim::TExchangeModel& ModelExchange(std::uint8_t choice);

} // namespace zelvo::fuzz
