// Runs the transfer engine through the real operations against an exchange played from the
// input (see TScriptedAnswers for the script). The first byte picks the operation (modulo 16;
// 7 to 15 are more windows), the second the model exchange:
//   0  a whole read; when it goes through, the image saves to bytes that load back and save
//      to the very same bytes, and the image is then written back;
//   1  a write of a factory image;
//   2  identification on a full image;
//   3  identification on a light image;
//   4  the monitoring loop of a light image with the flags of the next byte;
//   5  part of a read: the exchange is identified, then the blocks of a window of the read
//      (start and width from the next two bytes) come into the image the model's whole read
//      made, and the read is finished as any read is;
//   6  part of a write: the same window of the write, from the image the model's read made.
// A whole read with its file check and write back costs as much as ten windows; the windows
// let most runs spend their time on the blocks they are about, while still reaching them the
// way a read or write does, and most operation bytes a mutation makes pick one.
// Whatever the exchange answers, every request fits the request buffer.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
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

// The image a clean read of each model exchange makes, read once.
const TData& ReadImage(std::uint8_t choice) {
    static std::array<std::unique_ptr<TData>, fuzz::ModelCount> images;
    std::unique_ptr<TData>& image = images[choice % fuzz::ModelCount];
    if (!image) {
        image = std::make_unique<TData>(TImageVariant::Full, Host());
        sim::TExchangeModel model = fuzz::ModelExchange(choice);
        // A script of zeros: the model answers every request; the password question gets user.
        static const std::vector<std::uint8_t> zeros(8000, 0);
        fuzz::TFuzzInput script(zeros.data(), zeros.size());
        fuzz::TScriptedRunner runner(Host(), model, script);
        fuzz::Require(ReadConfiguration(*image, runner), "a model exchange reads whole");
    }
    return *image;
}

struct TWindow {
    int First;
    int End;
};

// A window of a read or write: its start among the table positions, one to eight blocks wide.
TWindow WindowOf(fuzz::TFuzzInput& input, int tablesFirst, int end) {
    const int first = tablesFirst + input.Byte() % (end - tablesFirst);
    return {first, std::min(end, first + 1 + input.Byte() % 8)};
}

// The exchange identified as the operation's own first positions do it, then the window.
// False when the identification did not go through, as the operation would have stopped.
TModalResult RunWindow(TData& data, fuzz::TScriptedRunner& runner, std::uint8_t mode, int identifyFirst,
                       TWindow window) {
    TTransferEngine& engine = data.Engine();
    engine.AutoClose = true;
    engine.Start(mode, identifyFirst, identifyFirst + 2);
    TModalResult result = runner.RunTransferDialog(data, {engine.Text(2001), "", DialogStyle::WithProgress, 1, {}});
    if (result == TModalResult::OK) {
        engine.Start(mode, window.First, window.End);
        result = runner.RunTransferDialog(data, {engine.Text(2001), "", DialogStyle::WithProgress, 1, {}});
    }
    engine.AutoClose = false;
    return result;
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
    const std::uint8_t picked = input.Byte() % 16;
    const std::uint8_t operation = picked < 7 ? picked : 5 + picked % 2;
    const std::uint8_t choice = input.Byte();
    // A copy per run that lives only for the run: what one run writes never reaches the next,
    // and every allocation of the run is freed by its end, so the fuzzer's leak check (which
    // runs an input again whenever its allocations and frees do not balance) stays quiet.
    sim::TExchangeModel model = fuzz::ModelExchange(choice);
    fuzz::TScriptedRunner runner(Host(), model, input);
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
        std::ranges::copy(model.Header(), data.Table(TTableId::CapacityHeader).begin());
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
    case 4: {
        TData light(TImageVariant::Light, Host());
        RunMonitoring(light, runner, input.Byte());
        return 0;
    }
    case 5: {
        TData& data = FullImage();
        fuzz::CopyImage(ReadImage(choice), data);
        const TWindow window = WindowOf(input, Sequence::ReadFirstTable, Sequence::ReadEnd);
        const bool through = RunWindow(data, runner, 0, Sequence::ReadFirst, window) == TModalResult::OK;
        (void)FinishRead(data, runner, through);
        return 0;
    }
    default: {
        TData& data = FullImage();
        fuzz::CopyImage(ReadImage(choice), data);
        const TWindow window = WindowOf(input, Sequence::WriteFirst + 2, Sequence::WriteEnd);
        (void)RunWindow(data, runner, 1, Sequence::WriteFirst, window);
        return 0;
    }
    }
}
