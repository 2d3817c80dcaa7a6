// Model exchanges of several software generations, made once per process: a run copies the
// one it plays rather than building it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/TExchangeModel.h"

namespace zelvo::fuzz {

// How many there are: software generations on either side of every layout change the engine
// converts.
inline constexpr std::size_t ModelCount = 8;

// One of the fixed set of small exchanges, picked by any byte (modulo ModelCount).
const sim::TExchangeModel& ModelExchange(std::uint8_t choice);

} // namespace zelvo::fuzz
