// Feeds arbitrary bytes to the configuration file loaders: whatever the bytes, a load must
// end with a result, never a crash, a hang or a write outside the image.
#include <cstddef>
#include <cstdint>
#include <span>

#include "config/TData.h"
#include "file/ConfigFile.h"
#include "engine/TOperationRunner.h"

namespace {

class TSilentRunner : public zelvo::TOperationRunner {
public:
    zelvo::TModalResult RunTransferDialog(zelvo::TData&, const zelvo::TDialogSetup&) override {
        return zelvo::TModalResult::Cancel;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static zelvo::TData data(zelvo::TImageVariant::Full);
    TSilentRunner runner;
    const std::span input(bytes, size);
    (void)zelvo::LoadFileBytes(data, input, runner);
    (void)zelvo::LoadOldestFileBytes(data, input, runner);
    (void)zelvo::InspectFileBytes(input);
    return 0;
}
