// Feeds arbitrary bytes to the loader of the oldest fixed-layout file: a load ends with a
// result whatever the bytes, and an image loaded from such a file saves as a current file
// that loads again and saves to the very same bytes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "FileRoundTrip.h"
#include "ResetImage.h"
#include "TSilentRunner.h"
#include "config/TData.h"
#include "file/ConfigFile.h"

using namespace zelvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static TData data(TImageVariant::Full);
    static fuzz::TSilentRunner runner;
    fuzz::ClearExchangeTables(data); // the load resets the rest
    if (!LoadOldestFileBytes(data, std::span(bytes, size), runner).Ok())
        return 0;
    fuzz::RequireSaveLoadRoundTrip(data, runner);
    return 0;
}
