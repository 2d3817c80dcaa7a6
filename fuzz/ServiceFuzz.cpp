// Runs the service operations against an exchange played from the input (see
// TScriptedAnswers): identification, the clock, resets, both software uploads, the ISDN trace,
// the site data, the record download and the monitoring blocks. The first byte picks the
// operation, the second the model exchange and whether it waits in its boot loader. Whatever
// the exchange answers, every request fits the request buffer and every answer is read only
// as far as it came.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "ModelExchanges.h"
#include "TFuzzHost.h"
#include "TFuzzInput.h"
#include "TScriptedRunner.h"
#include "config/TData.h"
#include "engine/ServiceOperations.h"
#include "engine/TDialogStyle.h"
#include "engine/TTransferEngine.h"
#include "link/Crc32.h"

using namespace zelvo;

namespace {

// The host of these runs keeps what the download hands it only while the input says so.
class TServiceHost : public fuzz::TFuzzHost {
public:
    bool StoreLogRecord(std::span<const std::uint8_t> record) override {
        Stored += record.size();
        return Keep;
    }
    bool TakeGsmRefresh() override { return Refresh; }
    bool Keep = true;
    bool Refresh = false;
    std::size_t Stored = 0;
};

TServiceHost& Host() {
    static TServiceHost host;
    return host;
}

// A software file of three chunks, written once: the uploads read it as they would any file.
const std::filesystem::path& SoftwareFile() {
    static const std::filesystem::path path = [] {
        std::filesystem::path file = std::filesystem::temp_directory_path() / "zelvo-fuzz-service.bin";
        std::vector<std::uint8_t> image(3 * 256 + 40);
        for (std::size_t i = 0; i < image.size(); ++i)
            image[i] = static_cast<std::uint8_t>(i * 31);
        image.resize(3 * 256);
        const std::uint32_t crc = Crc32(image);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << "BIX";
        out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
        for (int i = 0; i < 4; ++i)
            out.put(static_cast<char>(crc >> (8 * i)));
        return file;
    }();
    return path;
}

void RunTrace(TData& data, fuzz::TScriptedRunner& runner, std::uint8_t module) {
    // The trace's blocks as TraceIsdn runs them, into memory instead of a file.
    std::ostringstream out;
    data.Service.IsdnModule = module % 6;
    data.Service.TraceOut = &out;
    data.Engine().Start(1, Sequence::IsdnTrace, Sequence::IsdnTrace + 1);
    (void)runner.RunTransferDialog(data, {"Trace", "", DialogStyle::CancelMessage, 1, {}});
    data.Service.TraceOut = nullptr;
    data.Engine().Park();
}

void RunMonitoring(TData& data, fuzz::TScriptedRunner& runner, std::uint8_t flags) {
    TTransferEngine& engine = data.Engine();
    for (const std::uint8_t flag : {Monitor::Clock, Monitor::PortStatus, Monitor::GsmStates, Monitor::Panel})
        if (flags & flag)
            engine.SetMonitor(true, flag);
    for (int tick = 0; tick < 200 && engine.MonitorFlags != 0; ++tick)
        runner.Tick(engine);
    engine.SetMonitor(false, engine.MonitorFlags);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    fuzz::TFuzzInput input(bytes, size);
    const std::uint8_t operation = input.Byte() % 12;
    const std::uint8_t choice = input.Byte();
    const std::uint8_t options = input.Byte();
    sim::TExchangeModel model = fuzz::ModelExchange(choice);
    if (choice & 0x80)
        (void)model.Answer(std::vector<std::uint8_t>{11, 2}); // waiting in its boot loader
    TServiceHost& host = Host();
    host.Keep = (options & 1) == 0;
    host.Refresh = (options & 2) != 0;
    host.LogPosition() = {(options & 4) != 0, static_cast<std::uint16_t>(input.Le16())};
    fuzz::TScriptedRunner runner(host, model, input);
    // A light image as the main window has, or a full one as a configuration window has; the
    // line counts of the exchange at hand either way.
    TData data((options & 8) ? TImageVariant::Full : TImageVariant::Light, host);
    std::ranges::copy(model.Header(), data.Table(TTableId::CapacityHeader).begin());
    data.UpdateVersion();
    data.ClampCounts();
    data.Service.ExternalFlash = (options & 16) != 0;
    switch (operation) {
    case 0:
        (void)Identify(data, runner, "Identify");
        break;
    case 1:
        (void)ReadClock(data, runner);
        break;
    case 2:
        (void)SetClock(data, runner);
        break;
    case 3:
        (void)Reset(data, runner, input.Byte() % 4,
                    std::chrono::system_clock::time_point{} + std::chrono::hours(input.Le16()));
        break;
    case 4:
        (void)UploadPacked(data, runner, SoftwareFile());
        break;
    case 5:
        data.Service.IsdnModuleMask = input.Byte();
        (void)UploadIsdn(data, runner, SoftwareFile());
        break;
    case 6:
        RunTrace(data, runner, input.Byte());
        break;
    case 7: {
        TSiteData site;
        for (std::uint32_t& value : site.Key)
            value = static_cast<std::uint32_t>(input.Le16()) << 16 | input.Le16();
        site.Dealer.assign(200, 'D');
        site.Customer = "Zákazník";
        (void)SendSiteData(data, runner, site);
        break;
    }
    case 8:
        (void)DownloadLog(data, runner);
        break;
    default:
        RunMonitoring(data, runner, input.Byte());
        break;
    }
    return 0;
}
