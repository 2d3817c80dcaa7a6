// The service blocks that the whole-configuration read and write carry: identification
// (100), end of write (101), activation (102) and the exchange type check (108).
#include <algorithm>

#include "config/TData.h"
#include "config/Version.h"
#include "engine/ServiceCommands.h"
#include "engine/TEngineHost.h"
#include "engine/TTransferEngine.h"
#include "engine/TTransferView.h"
#include "engine/blocks/Blocks.h"
#include "engine/blocks/OlderLayouts.h"
#include "engine/blocks/ServiceAnswers.h"

namespace zelvo::blocks {

namespace {

class TIdentificationBlock : public TBlock {
public:
    std::size_t Build(TBlockCall& call, Bytes buffer) const override {
        return OnWire(call) ? CommandOnly(buffer, Command::Identify) : 0;
    }
    int Answer(TBlockCall& call, ConstBytes answer) const override {
        if (answer.empty())
            return Result::NotForThisBlock;
        if (answer[0] != 0)
            return StatusResult(answer[0]);
        // Without its whole capacity header an answer is not an identification: taken, it would
        // size every table by line counts that never came.
        if (answer.size() < IdentificationLength)
            return Result::NotForThisBlock;
        TData& data = call.Data;
        TTransferEngine& engine = call.Engine;
        const auto header = answer.subspan(1, CapacityHeaderSize);
        std::ranges::copy(header, data.Table(TTableId::ExchangeIdentity).begin());
        if (call.Mode == 1) {
            const auto mine = data.Table(TTableId::CapacityHeader);
            engine.CapacitiesMatch = std::equal(header.begin() + 2, header.begin() + 5, mine.begin() + 2);
        } else {
            std::ranges::copy(header, data.Table(TTableId::CapacityHeader).begin());
            data.ClampCounts();
            if (data.VersionWord() < OlderLayoutsBelow)
                data.ConvertOlderCapacityHeader();
        }
        engine.LongIdentity = answer.size() > IdentificationLength;
        if (engine.LongIdentity) {
            if (!engine.IdentityOnly)
                return Result::IdentityTooLong; // the exchange gives no access to its configuration
            if (TTransferView* view = engine.View())
                view->Close(TModalResult::OK);
            engine.SequenceIndex = engine.SequenceEnd - 1;
            return Result::BlockDone;
        }
        // A write must not begin when the image does not fit the exchange's older layouts.
        if (call.Mode == 1 && engine.SequenceEnd == Sequence::WriteEnd) {
            const TOlderLayoutMisfit misfit = CheckOlderLayouts(data, call.LayoutVersion());
            if (misfit != TOlderLayoutMisfit::None) {
                if (TTransferView* view = engine.View())
                    view->SetSecondLine(engine.Text(MisfitText(misfit)));
                return Result::DoesNotFitExchange;
            }
        }
        return Result::BlockDone;
    }
    std::size_t ExpectedAnswerLength(TBlockCall&) const override { return IdentificationLength; }
    // An exchange that gives no access to its configuration says so with a longer answer.
    bool AnswerMayRunLonger(TBlockCall&) const override { return true; }

private:
    static constexpr std::size_t CapacityHeaderSize = 7;
    static constexpr std::size_t IdentificationLength = 1 + CapacityHeaderSize; // the status first
};

class TTypeCheckBlock : public TBlock {
public:
    std::size_t Build(TBlockCall& call, Bytes buffer) const override {
        if (!OnWire(call) || call.Part != 0 || call.LayoutVersion() < TypeCheckFrom)
            return 0;
        return CommandOnly(buffer, Command::TypeCheck);
    }
    int Answer(TBlockCall& call, ConstBytes answer) const override {
        if (answer.empty())
            return Result::NotForThisBlock;
        if (answer[0] != 0)
            return StatusResult(answer[0]);
        if (answer.size() < 3)
            return Result::NotForThisBlock; // both checked bytes must be there
        const auto info = answer.subspan(1, std::min<std::size_t>(answer.size() - 1, 16));
        auto table = call.Data.Table(TTableId::ExchangeTypeInfo);
        std::ranges::copy(info, table.begin());
        if (call.Mode == 1) {
            if (info[0] != 7)
                return Result::TypeCheckFailed;
        } else {
            if (info[0] == 4)
                return Result::TypeCheckFailed;
            if (info[0] == 5 || info[0] == 6)
                return Result::SecondCheckOther;
        }
        return info[1] == 1 ? Result::BlockDone : Result::SecondCheckFailed;
    }
};

class TEndOfWriteBlock : public TBlock {
public:
    std::size_t Build(TBlockCall& call, Bytes buffer) const override {
        if (!OnWire(call) || call.Mode != 1)
            return 0;
        // Storing the configuration into the exchange's memory takes long: from here on the
        // image waits longer for its answers.
        call.Engine.AnswerTimeout = call.Data.Host().Timeouts().SaveProgram;
        return CommandOnly(buffer, Command::EndOfWrite);
    }
    int Answer(TBlockCall&, ConstBytes answer) const override { return StatusOnly(answer); }
    std::size_t ExpectedAnswerLength(TBlockCall&) const override { return 1; }
};

class TActivationBlock : public TBlock {
public:
    std::size_t Build(TBlockCall& call, Bytes buffer) const override {
        if (!OnWire(call) || call.Mode != 1 || call.LayoutVersion() < 0x0148)
            return 0;
        return CommandOnly(buffer, Command::Activate);
    }
    int Answer(TBlockCall&, ConstBytes answer) const override { return StatusOnly(answer); }
    std::size_t ExpectedAnswerLength(TBlockCall&) const override { return 1; }
};

} // namespace

const TBlock& Identification() {
    static const TIdentificationBlock block;
    return block;
}
const TBlock& EndOfWrite() {
    static const TEndOfWriteBlock block;
    return block;
}
const TBlock& Activation() {
    static const TActivationBlock block;
    return block;
}
const TBlock& TypeCheck() {
    static const TTypeCheckBlock block;
    return block;
}

} // namespace zelvo::blocks
