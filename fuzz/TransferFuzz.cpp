// Runs the transfer engine through the real operations against an exchange played from the
// input (see TScriptedAnswers for the script). The first byte picks the operation, the second
// the model exchange:
//   0  a whole read; when it goes through, the image saves to bytes that load back and save
//      to the very same bytes, and the image is then written back;
//   1  a write of a factory image;
//   2  identification on a full image;
//   3  identification on a light image;
//   4  the monitoring loop of a light image with the flags of the next byte.
// Whatever the exchange answers, every request fits the request buffer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ModelExchanges.h"
#include "Require.h"
#include "ResetImage.h"
#include "TFuzzHost.h"
#include "TFuzzInput.h"
#include "TScriptedRunner.h"
#include "TSilentRunner.h"
#include "config/TData.h"
#include "engine/BlockSequence.h"
#include "engine/TDialogStyle.h"
#include "engine/TransferOperations.h"
#include "file/ConfigFile.h"

using namespace zelvo;

namespace {

fuzz::TFuzzHost& Host() {
    static fuzz::TFuzzHost host;
    return host;
}

// The full image of every run.
TData& FullImage() {
    static TData data(TImageVariant::Full, Host());
    return data;
}

void CheckSavedImageLoadsBack(TData& data) {
    static TData loaded(TImageVariant::Full, Host());
    static fuzz::TSilentRunner silent;
    const std::vector<std::uint8_t> saved = BuildFileBytes(data);
    // The level the file is opened at is the user's answer, not part of what was read.
    silent.GrantedLevel = data.AccessLevel;
    fuzz::ClearExchangeTables(loaded);
    fuzz::Require(LoadFileBytes(loaded, saved, silent).Ok(), "a read image's file loads");
    fuzz::Require(BuildFileBytes(loaded) == saved, "a read image's file loads and saves unchanged");
}

void Identify(TData& data, fuzz::TScriptedRunner& runner) {
    TTransferEngine& engine = data.Engine();
    engine.AutoClose = true;
    engine.Start(0, Sequence::IdentifyFirst, Sequence::IdentifyEnd);
    (void)runner.RunTransferDialog(data, {engine.Text(2001), "", DialogStyle::WithProgress, 1, {}});
}

void RunMonitoring(TData& data, fuzz::TScriptedRunner& runner, std::uint8_t flags) {
    TTransferEngine& engine = data.Engine();
    for (const std::uint8_t flag : {Monitor::Clock, Monitor::PortStatus, Monitor::GsmStates, Monitor::Panel})
        if (flags & flag)
            engine.SetMonitor(true, flag);
    for (int tick = 0; tick < 200; ++tick)
        runner.Tick(engine);
    engine.SetMonitor(false, engine.MonitorFlags);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    fuzz::TFuzzInput input(bytes, size);
    const std::uint8_t operation = input.Byte() % 5;
    static std::optional<sim::TExchangeModel> model;
    model = fuzz::ModelExchange(input.Byte());
    fuzz::TScriptedRunner runner(Host(), *model, input);
    switch (operation) {
    case 0: {
        TData& data = FullImage();
        fuzz::ClearExchangeTables(data); // the read resets the rest
        if (!ReadConfiguration(data, runner))
            return 0;
        CheckSavedImageLoadsBack(data);
        (void)WriteConfiguration(data, runner);
        return 0;
    }
    case 1: {
        // A new configuration for the exchange at hand: factory values for its capacities.
        TData& data = FullImage();
        fuzz::ClearExchangeTables(data);
        std::ranges::copy(model->Header(), data.Table(TTableId::CapacityHeader).begin());
        data.UpdateVersion();
        data.SetFactoryValues(true);
        (void)WriteConfiguration(data, runner);
        return 0;
    }
    case 2:
        fuzz::ResetImage(FullImage());
        Identify(FullImage(), runner);
        return 0;
    case 3: {
        TData light(TImageVariant::Light, Host());
        Identify(light, runner);
        return 0;
    }
    default: {
        TData light(TImageVariant::Light, Host());
        RunMonitoring(light, runner, input.Byte());
        return 0;
    }
    }
}
