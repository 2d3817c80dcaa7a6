// The exchange's clock (105: read, or set from the computer's clock) and its resets (106).
#include <algorithm>

#include "config/ExchangeClock.h"
#include "config/TData.h"
#include "engine/BlockSequence.h"
#include "engine/ServiceCommands.h"
#include "engine/TEngineHost.h"
#include "engine/TTransferEngine.h"
#include "engine/blocks/Blocks.h"
#include "engine/blocks/ServiceAnswers.h"

namespace zelvo::blocks {

namespace {

// Mode 0 reads the exchange's clock into the service state; any other mode sets it from the host's
// local time.
class TClockBlock : public TBlock {
public:
    // A set is the SetClock command followed by the clock-setting bytes, so its length is 1 plus
    // their count.
    std::size_t Build(TBlockCall& call, Bytes buffer) const override {
        if (!OnWire(call))
            return 0;
        if (call.Mode == 0)
            return CommandOnly(buffer, Command::ReadClock);
        buffer[0] = Command::SetClock;
        const auto time = ClockSettingBytes(ToLocalTime(call.Data.Host().Now()));
        std::ranges::copy(time, buffer.begin() + 1);
        return 1 + time.size();
    }
    // Setting only needs a status byte. A read needs status 0 and then the whole clock before it
    // ends the clock monitor's one-shot.
    int Answer(TBlockCall& call, ConstBytes answer) const override {
        if (call.Mode == 1)
            return StatusOnly(answer);
        if (answer.empty())
            return Result::NotForThisBlock;
        if (answer[0] != 0)
            return StatusResult(answer[0]);
        TServiceState& service = call.Data.Service;
        if (answer.size() < 1 + service.ExchangeClock.size())
            return Result::NotForThisBlock; // a clock without all its bytes is no clock
        std::copy_n(answer.begin() + 1, service.ExchangeClock.size(), service.ExchangeClock.begin());
        call.Engine.EndOneShot(Monitor::Clock);
        return Result::BlockDone;
    }
    // A read answer is 8 bytes, status plus clock; a set answer is the status alone.
    std::size_t ExpectedAnswerLength(TBlockCall& call) const override { return call.Mode == 0 ? 8 : 1; }
};

// Sends the reset command and a mode byte picked from ResetMode, with the reset time appended for
// a timed boot.
class TResetBlock : public TBlock {
public:
    std::size_t Build(TBlockCall& call, Bytes buffer) const override {
        if (!OnWire(call))
            return 0;
        const TServiceState& service = call.Data.Service;
        buffer[0] = Command::Reset;
        // ResetMode 2 and 3 both send mode byte 1 and differ only in the trailing time. Mode 0,
        // and any value not listed, sends 0.
        switch (service.ResetMode) {
        case 1: // into the boot loader
            buffer[1] = 2;
            return 2;
        case 2: { // boot at a set time
            buffer[1] = 1;
            const auto when = ResetTimeBytes(ToLocalTime(service.ResetTime));
            std::ranges::copy(when, buffer.begin() + 2);
            return 2 + when.size();
        }
        case 3: // boot from flash
            buffer[1] = 1;
            return 2;
        default:
            buffer[1] = 0;
            return 2;
        }
    }
    int Answer(TBlockCall& call, ConstBytes answer) const override {
        if (answer.empty())
            return Result::NotForThisBlock;
        // ResetDone is set from the status byte before StatusOnly turns that byte into a result.
        call.Data.Service.ResetDone = answer[0] == 0;
        return StatusOnly(answer);
    }
    std::size_t ExpectedAnswerLength(TBlockCall&) const override { return 1; }
};

} // namespace

// Each block is a function-local static, built on first use and shared by every caller.
const TBlock& Clock() {
    static const TClockBlock block;
    return block;
}
const TBlock& Reset() {
    static const TResetBlock block;
    return block;
}

} // namespace zelvo::blocks
