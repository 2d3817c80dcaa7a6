// The property every file fuzzer checks of a file that loaded: saved, it loads again and saves
// to the same bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "Require.h"
#include "ResetImage.h"
#include "config/TData.h"
#include "engine/TOperationRunner.h"
#include "file/ConfigFile.h"

namespace zelvo::fuzz {

inline void RequireSaveLoadRoundTrip(TData& data, TOperationRunner& runner) {
    const std::vector<std::uint8_t> saved = BuildFileBytes(data);
    ClearExchangeTables(data);
    Require(LoadFileBytes(data, saved, runner).Ok(), "a saved file loads");
    Require(BuildFileBytes(data) == saved, "a saved file loads and saves unchanged");
}

} // namespace zelvo::fuzz
