// How a modelled exchange lays out its blocks on the wire for its software version and line
// counts: which blocks it knows, how many parts each has and how long they are.
#pragma once

#include <cstddef>

#include "model/TExchangeModel.h"

namespace zelvo::sim {

bool ModelHasBlock(const TExchangeSetup& setup, int blockId);
std::size_t ModelPartCount(const TExchangeSetup& setup, int blockId);
std::size_t ModelPartSize(const TExchangeSetup& setup, int blockId, std::size_t part);
std::size_t ModelPartOffset(const TExchangeSetup& setup, int blockId, std::size_t part);
std::size_t ModelBlockSize(const TExchangeSetup& setup, int blockId);

// Layout switches by version.
bool ModelHasThreeSymbolNumbers(const TExchangeSetup& setup); // block 14 below 1.74
bool ModelHasOlderPhones(const TExchangeSetup& setup);        // block 26: 83 bytes, 1.70 to below effective 2.10
bool ModelHasOlderDialLayouts(const TExchangeSetup& setup);   // blocks 43, 44 up to effective 2.10
// Block 24 holds its entries as (name, 0xFF, number, 0xFF) below effective 2.08.
bool ModelHasOlderShortDial(const TExchangeSetup& setup);

} // namespace zelvo::sim
