// What the exchange says about its ports: the port status (22), read by the main window's
// panel and, within an ISDN upload, to see whether the modules are ready; and the GSM
// modules' states and operator names (121).
#include <algorithm>
#include <string>
#include <vector>

#include "config/TData.h"
#include "engine/BlockSequence.h"
#include "engine/ServiceCommands.h"
#include "engine/TDialogStyle.h"
#include "engine/TEngineHost.h"
#include "engine/TTransferEngine.h"
#include "engine/TTransferView.h"
#include "engine/blocks/Blocks.h"
#include "engine/blocks/ServiceAnswers.h"

namespace zelvo::blocks {

namespace {

constexpr std::uint8_t PortStatusBlock = 22;
constexpr std::size_t PortEntry = 4;         // status bytes of one port
constexpr std::uint8_t IsdnLoaderState = 12; // an ISDN module in its loader
constexpr std::uint8_t GsmPortState = 13;    // a GSM module, registered or not
constexpr std::size_t IsdnModules = 6;
constexpr std::size_t GsmNameLimit = 12;

// The first port after the analog, E&M and GSM ones: where the ISDN modules' entries begin.
std::size_t PortsBeforeIsdn(const TData& data) {
    return data.InternalLineCount() + data.ExternalLineCount() + data.EmLineCount() + data.GsmLineCount();
}

// Whether every ISDN module of the upload is where it should be: waiting for its software
// before the records go out, running it afterwards. Modules whose entry is missing or that
// report a fault are named in the dialog, which then asks what to do.
int CheckIsdnReadiness(TBlockCall& call, ConstBytes status) {
    TData& data = call.Data;
    TTransferEngine& engine = call.Engine;
    const TServiceState& service = data.Service;
    const bool uploaded = service.RecordCounter != 0;
    std::string notReady;
    bool again = false;
    for (std::size_t module = 0; module < IsdnModules; ++module) {
        if (!(service.IsdnModuleMask & (1u << module)))
            continue;
        const std::size_t at = (PortsBeforeIsdn(data) + 2 * module) * PortEntry;
        // A module the configuration does not have, or whose entry did not come, is not ready.
        const bool known = module < data.IsdnLineCount() && at + 1 < status.size();
        if (!known || (status[at] == IsdnLoaderState && status[at + 1] != 1)) {
            notReady += (notReady.empty() ? "" : ",") + std::to_string(module + 1);
        } else if (status[at] == IsdnLoaderState) {
            again = again || uploaded; // still waiting, though its software has gone out
        } else {
            again = again || !uploaded; // still running its old software
        }
    }
    TTransferView* view = engine.View();
    if (!notReady.empty()) {
        if (view) {
            view->SetStyle(DialogStyle::RepeatIgnore, 1);
            view->SetFirstLine(engine.Text(2033) + notReady);
        }
        return Result::ModulesNotReady;
    }
    if (again) {
        --engine.SequenceIndex;
        return Result::BlockDone;
    }
    if (view) {
        if (uploaded) {
            view->SetFirstLine(engine.Text(2034));
            view->SetStyle(DialogStyle::CancelOnly, 1);
        } else {
            view->SetStyle(DialogStyle::ProgressOnly, 1);
            view->SetProgressRange(0, static_cast<int>(std::min<std::uint32_t>(service.RecordTotal, 0x7FFFFFFF)));
        }
    }
    return Result::BlockDone;
}

class TPortStatusBlock : public TBlock {
public:
    std::size_t Build(TBlockCall& call, Bytes buffer) const override {
        if (!OnWire(call))
            return 0;
        buffer[0] = Command::Read;
        buffer[1] = PortStatusBlock;
        buffer[2] = 0;
        return 3;
    }
    int Answer(TBlockCall& call, ConstBytes answer) const override {
        if (answer.empty())
            return Result::NotForThisBlock;
        if (answer[0] != 0)
            return StatusResult(answer[0]);
        if (answer.size() < 3)
            return Result::NotForThisBlock;
        if (answer[1] != PortStatusBlock)
            return Result::WrongBlock;
        const Bytes table = call.Data.Table(TTableId::PortStatus);
        const ConstBytes received = answer.subspan(3, std::min(answer.size() - 3, table.size()));
        std::ranges::copy(received, table.begin());
        if (call.Engine.SequenceIndex < Sequence::MonitorFirst)
            return CheckIsdnReadiness(call, received);
        call.Data.Host().PortStatusChanged(received);
        call.Engine.EndOneShot(Monitor::PortStatus);
        return Result::BlockDone;
    }
};

class TGsmStatesBlock : public TBlock {
public:
    std::size_t Build(TBlockCall& call, Bytes buffer) const override {
        return OnWire(call) ? CommandOnly(buffer, Command::GsmStates) : 0;
    }
    int Answer(TBlockCall& call, ConstBytes answer) const override {
        if (answer.empty())
            return Result::NotForThisBlock;
        if (answer[0] != 0)
            return StatusResult(answer[0]);
        TData& data = call.Data;
        const Bytes table = data.Table(TTableId::GsmModuleStatus);
        const ConstBytes ports = data.Table(TTableId::PortStatus);
        const std::size_t modules = std::min(data.GsmLineCount(), table.size() / GsmModuleStatusRecord);
        const std::size_t firstPort = data.InternalLineCount() + data.ExternalLineCount() + data.EmLineCount();
        std::vector<std::size_t> changed;
        std::size_t at = 1;
        // Only what arrived is read: a module whose entry was cut off keeps what it showed.
        for (std::size_t module = 0; module < modules && at + 3 <= answer.size(); ++module) {
            std::array<std::uint8_t, GsmModuleStatusRecord> record{};
            record[0] = answer[at];
            const bool named = answer[at + 2] != 0;
            at += 3;
            if (named) {
                std::size_t length = 0;
                while (length < GsmNameLimit && at + length < answer.size() && answer[at + length] != 0)
                    ++length;
                std::copy_n(answer.begin() + static_cast<std::ptrdiff_t>(at), length, record.begin() + 1);
                at += length;
                if (at < answer.size() && answer[at] == 0)
                    ++at;
            }
            // A module not registered with its network has no operator to show.
            const std::size_t port = (firstPort + module) * PortEntry;
            if (port + 1 < ports.size() && ports[port] == GsmPortState && (ports[port + 1] & 0x07) == 0)
                std::fill(record.begin() + 1, record.end(), 0);
            const Bytes stored = data.Record(TTableId::GsmModuleStatus, module);
            if (!std::ranges::equal(stored, record)) {
                std::ranges::copy(record, stored.begin());
                changed.push_back(module);
            }
        }
        if (data.Host().TakeGsmRefresh()) {
            changed.clear();
            for (std::size_t module = 0; module < modules; ++module)
                changed.push_back(module);
        }
        if (!changed.empty())
            data.Host().GsmModulesChanged(changed);
        call.Engine.EndOneShot(Monitor::GsmStates);
        return Result::BlockDone;
    }
};

} // namespace

const TBlock& PortStatus() {
    static const TPortStatusBlock block;
    return block;
}
const TBlock& GsmStates() {
    static const TGsmStatesBlock block;
    return block;
}

} // namespace zelvo::blocks
