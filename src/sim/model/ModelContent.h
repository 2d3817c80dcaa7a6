// The tables a modelled exchange starts with: varied, seeded contents that respect what an
// exchange keeps consistent (slots that match the line counts, short-dial references that
// point into the used pool, ringing tables in order, the layouts of its version).
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "model/TExchangeModel.h"

namespace zelvo::sim {

std::map<int, std::vector<std::uint8_t>> GenerateModelBlocks(const TExchangeSetup& setup);

// The module slot table that matches the setup's line counts: internal-line modules first,
// then system-telephone, external, E&M, GSM and ISDN modules, two ports each.
std::vector<std::uint8_t> ModelSlots(const TExchangeSetup& setup);

} // namespace zelvo::sim
