// Feeds arbitrary bytes to the configuration file loader: whatever the bytes, a load must end
// with a result, never a crash, a hang or a write outside the image; and a file that loads
// saves to bytes that load again and save to the very same bytes.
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
    const std::span input(bytes, size);
    (void)InspectFileBytes(input);
    fuzz::ClearExchangeTables(data); // the load resets the rest
    if (!LoadFileBytes(data, input, runner).Ok())
        return 0;
    fuzz::RequireSaveLoadRoundTrip(data, runner);
    return 0;
}
