/*
 * Runs the transfer engine's state machine. Start sets a range of sequence positions; each poll
 * tick calls NextRequest, which builds the current block's part, counts ticks while a request is
 * out and resends or fails on time-out. HandleAnswer hands each answer to the current block, and
 * ApplyResult turns the block's result into the next state and the dialog's lines. FinishBlock
 * walks the sequence and wraps past the table's end into the repeating monitor positions that
 * SetMonitor fills from the monitor flags. Each reporting step checks for a missing view except
 * ShowProgress, which is reached only from ShowTitle after its own check.
 */
#include "engine/TTransferEngine.h"

#include <algorithm>
#include <cstdio>

#include "config/TData.h"
#include "config/Version.h"
#include "engine/TDialogStyle.h"
#include "engine/TEngineHost.h"
#include "engine/TTransferView.h"
#include "text/TextArgs.h"
#include "zelvo/Version.h"

namespace zelvo {

std::uint16_t TBlockCall::LayoutVersion() const {
    // An explicit override wins; then, for wire writes, the exchange identity's word; otherwise
    // the image's version word.
    if (VersionOverride != 0)
        return VersionOverride;
    if (Variant == TBuildVariant::Wire && Mode == 1) {
        const auto identity = Data.Table(TTableId::ExchangeIdentity);
        // Identity bytes 0 and 1 form the word high byte first: 0x12 and 0x34 give 0x1234; a zero
        // word falls back to the image's version.
        const auto word = static_cast<std::uint16_t>((identity[0] << 8) | identity[1]);
        if (word != 0)
            return word;
    }
    return Data.VersionWord();
}

std::uint16_t TBlockCall::EffectiveLayoutVersion() const {
    return EffectiveVersionOf(LayoutVersion());
}

TTransferEngine::TTransferEngine(TData& data)
    : AnswerTimeout(data.Host().Timeouts().Answer), RetryLimit(data.Host().Timeouts().RetryLimit), Data(data) {
    // With NoBlock in every monitor position, the monitoring loop has no block to build until
    // SetMonitor fills them.
    MonitorPositions.fill(NoBlock);
}

TTransferView* TTransferEngine::View() const {
    return Data.Host().View();
}
std::string TTransferEngine::Text(int id) const {
    return Data.Host().Texts().GetText(id);
}
std::string TTransferEngine::CommonText(int id) const {
    return Data.Host().Texts().CommonText(id);
}

std::string TTransferEngine::VersionLine() const {
    const auto identity = Data.Table(TTableId::ExchangeIdentity);
    char exchange[16];
    // The low nibble of byte 0 and byte 1 in hex: bytes 0x21 and 0x05 give "1.05".
    std::snprintf(exchange, sizeof exchange, "%X.%02X", identity[0] & 0x0F, identity[1]);
    return Text(2022) + exchange + "    " + Text(2023) + ProgramVersionText;
}

void TTransferEngine::Start(std::uint8_t mode, int first, int end) {
    // Every counter is reset before State becomes Build, the state the next NextRequest starts
    // from.
    State = EngineState::Idle;
    Mode = mode;
    SequenceFirst = first;
    SequenceIndex = first;
    SequenceEnd = end;
    Part = 0;
    Retries = 0;
    PollTicks = 0;
    Data.Host().ResetNoiseCount();
    State = EngineState::Build;
}

int TTransferEngine::BlockAt(int position) const {
    if (position < 0 || position >= SequenceLength)
        return NoBlock;
    // Positions below MonitorFirst come from the fixed table; those from MonitorFirst up to
    // SequenceLength come from the positions SetMonitor chose.
    if (position < Sequence::MonitorFirst)
        return FixedSequence[static_cast<std::size_t>(position)];
    return MonitorPositions[static_cast<std::size_t>(position - Sequence::MonitorFirst)];
}

TBlockCall TTransferEngine::CallFor(int blockId) {
    // The call carries the engine's current Part and Mode; blocks read and change the image
    // through it.
    return TBlockCall{Data, *this, blockId, Part, Mode};
}

TAnswerExpectation TTransferEngine::ExpectedAnswer() {
    TAnswerExpectation expected;
    // Only a request that is out has an expected answer; otherwise Pending stays false.
    if (State != EngineState::Waiting)
        return expected;
    expected.Pending = true;
    const int id = CurrentBlock();
    // An unknown block id leaves Length and AtLeast at their defaults.
    if (const TBlock* block = FindBlock(id)) {
        auto call = CallFor(id);
        expected.Length = block->ExpectedAnswerLength(call);
        expected.AtLeast = block->AnswerMayRunLonger(call);
    }
    return expected;
}

void TTransferEngine::ShowTitle(int blockId) {
    TTransferView* view = View();
    if (!view)
        return;
    // Block 115 shows the service record counter in its title instead of a part number.
    if (blockId == 115) {
        view->SetFirstLine(Text(7115) + " [" + std::to_string(Data.Service.RecordCounter) + "] ");
        return;
    }
    std::string title = Text(7000 + blockId);
    // Part 0 ends the title with two blanks, later parts with their number in brackets, as in "
    // [3] ".
    title += Part == 0 ? std::string("  ") : " [" + std::to_string(Part) + "] ";
    view->SetFirstLine(title);
    if (MovesWholeConfiguration())
        ShowProgress(blockId);
}

bool TTransferEngine::MovesWholeConfiguration() const {
    // Only the full read range or the full write range counts; any other range shows no progress.
    return (SequenceFirst == Sequence::ReadFirst && SequenceEnd == Sequence::ReadEnd) ||
           (SequenceFirst == Sequence::WriteFirst && SequenceEnd == Sequence::WriteEnd);
}

std::string TTransferEngine::BlockTitle(int blockId) const {
    // The titles keep the blanks the first line puts before a part number.
    std::string title = Text(7000 + blockId);
    while (!title.empty() && title.back() == ' ')
        title.pop_back();
    return title;
}

void TTransferEngine::ShowProgress(int blockId) {
    TTransferView* view = View();
    // A repeat or an ignored block leaves the dialog without its progress; a new part brings
    // it back (the buttons of these styles are the same).
    if (view->Style() == DialogStyle::CancelOnly || view->Style() == DialogStyle::CancelMessage)
        view->SetStyle(DialogStyle::WithProgress, 1);
    // The bar counts blocks: with a range of 40 positions, the fourth block shows 3 of 40.
    view->SetProgressRange(0, SequenceEnd - SequenceFirst);
    view->SetProgress(SequenceIndex - SequenceFirst);
    const std::string title = BlockTitle(blockId);
    // A block's parts are counted when it starts; later parts only move the position.
    if (Part == 0) {
        // Reset first, so a block that FindBlock does not know shows its title alone.
        ShownParts = {};
        if (const TBlock* block = FindBlock(blockId)) {
            const TBlockCall call{Data, *this, blockId, Part, Mode};
            ShownParts = block->PartsToCarry(call);
        }
    } else {
        // Part p is the (p + 1)th part, capped at the count taken when the block began: Part 2 of
        // 5 shows 3 of 5.
        ShownParts.Position = std::min<std::size_t>(static_cast<std::size_t>(Part) + 1, ShownParts.Count);
    }
    const TPartCount& parts = ShownParts;
    // A single part shows the title alone; more show the title, the position and the count in the
    // lines or parts text.
    if (parts.Count > 1)
        view->SetSecondLine(WithArgs(Text(parts.Lines ? 9709 : 9710),
                                     {title, std::to_string(parts.Position), std::to_string(parts.Count)}));
    else
        view->SetSecondLine(title);
}

// Moves to the next position: on, wrapped into the repeating monitor positions, or done.
void TTransferEngine::FinishBlock() {
    Part = 0;
    Retries = 0;
    ++SequenceIndex;
    // Inside the range the next block follows; past the whole table the index wraps to
    // MonitorRepeat so monitoring repeats; otherwise the operation is done.
    if (SequenceIndex < SequenceEnd) {
        State = EngineState::Build;
    } else if (SequenceIndex >= SequenceLength) {
        State = EngineState::Build;
        SequenceIndex = Sequence::MonitorRepeat;
    } else {
        State = EngineState::Done;
    }
}

std::size_t TTransferEngine::NextRequest(Bytes buffer) {
    switch (State) {
    case EngineState::Skip:
        Part = 0;
        Retries = 0;
        ++SequenceIndex;
        // Skipping the last block ends the operation instead of running into the next one.
        if (SequenceIndex >= SequenceEnd) {
            // Stepping back lets FinishBlock decide the end exactly as it does after a block's
            // last answer.
            --SequenceIndex;
            FinishBlock();
            return 0;
        }
        [[fallthrough]];
    case EngineState::Build:
        // Build starts a block at part 0; Again keeps the Part that a NextPart result or a resend
        // left.
        Part = 0;
        [[fallthrough]];
    case EngineState::Again: {
        const int id = CurrentBlock();
        // Titles only on the first try of a part and only up to LastTitled, so a resend keeps the
        // dots its time-outs added.
        if (Retries == 0 && SequenceIndex <= Sequence::LastTitled)
            ShowTitle(id);
        const TBlock* block = FindBlock(id);
        std::size_t length = 0;
        if (block) {
            auto call = CallFor(id);
            length = block->Build(call, buffer);
            if (call.Unbuildable) {
                // Never sent: it would not be this configuration's bytes.
                if (TTransferView* view = View())
                    view->SetSecondLine(Text(7000 + id));
                ApplyResult(Result::DoesNotFitExchange);
                return 0;
            }
        }
        if (length > 0) {
            // The answer clock restarts, and AnswerSeen records whether anything arrives before
            // this request's time-out.
            PollTicks = 0;
            AnswerSeen = false;
            State = EngineState::Waiting;
            return length;
        }
        // Nothing to send for this block (too old an exchange, no records, other mode).
        FinishBlock();
        return 0;
    }
    case EngineState::Waiting: {
        const std::uint16_t waited = PollTicks;
        // The counter stops at 0xFFFF instead of wrapping back below the time-out.
        if (PollTicks < 0xFFFF)
            ++PollTicks;
        // With a time-out of 3, ticks seeing 0, 1 and 2 wait and the fourth tick times out.
        if (waited < AnswerTimeout)
            return 0;
        // With RetryLimit 2, the first two time-outs resend and the third fails.
        const std::uint16_t tries = Retries++;
        if (tries < RetryLimit) {
            State = EngineState::Again;
            if (TTransferView* view = View())
                view->SetFirstLine(view->FirstLine() + ".");
        } else {
            State = EngineState::Failed;
            if (TTransferView* view = View())
                view->SetFirstLine(Text(AnswerSeen ? 2040 : 2017));
        }
        return 0;
    }
    case EngineState::Done:
        // Done is reported once: the tick after the last block rests the engine and shows the end.
        State = EngineState::Idle;
        ShowEnd();
        return 0;
    default:
        return 0;
    }
}

void TTransferEngine::ShowEnd() {
    TTransferView* view = View();
    if (!view)
        return;
    int text = 2018;
    // Every mode other than 1 ends with text 2018; mode 1 picks its text by where the range ends.
    if (Mode == 1) {
        switch (SequenceEnd) {
        case Sequence::WriteEnd:
            text = 2019;
            break;
        case Sequence::Reset:
            text = 2018;
            break;
        case Sequence::LogFirst:
            text = 7462;
            break;
        default:
            text = 7461;
            break;
        }
    }
    view->SetFirstLine(Text(text));
    view->SetSecondLine(Data.Host().SpeedHint());
    // A whole configuration fills the bar to its full count.
    if (MovesWholeConfiguration())
        view->SetProgress(SequenceEnd - SequenceFirst);
    // AutoClose closes the dialog at once; otherwise the view is armed to close with OK.
    if (AutoClose)
        view->Close(TModalResult::OK);
    else
        view->ArmClosing(Text(2020), TModalResult::OK);
}

void TTransferEngine::HandleAnswer(ConstBytes payload) {
    if (State != EngineState::Waiting)
        return;
    const int id = CurrentBlock();
    const TBlock* block = FindBlock(id);
    int result = Result::NotForThisBlock;
    if (block) {
        auto call = CallFor(id);
        call.Mode = Mode;
        result = block->Answer(call, payload);
    }
    // Any answer while waiting, even one the block turns away as not its own, counts as having
    // heard from the exchange when the request later fails.
    AnswerSeen = true;
    ApplyResult(result);
}

void TTransferEngine::ApplyResult(int result) {
    TTransferView* view = View();
    auto first = [&](int text) {
        if (view)
            view->SetFirstLine(Text(text));
    };
    auto second = [&](const std::string& text) {
        if (view)
            view->SetSecondLine(text);
    };
    auto style = [&](std::uint16_t word) {
        if (view)
            view->SetStyle(word, 1);
    };
    switch (result) {
    // A stray answer leaves the engine waiting, so the time-out keeps running.
    case Result::NotForThisBlock:
        return;
    case Result::StatusAbort:
        State = EngineState::Idle;
        second(Text(7450));
        return;
    case Result::StatusError12:
        // The state stays Waiting here, as for WrongBlock, DataNotAccepted and the other statuses
        // below: only the line changes and the time-out decides what follows.
        second(Text(2030) + std::to_string(Result::StatusError12));
        return;
    case Result::StatusWrongPassword:
        State = EngineState::Idle;
        first(7463);
        second(Text(7464));
        if (view)
            view->ArmClosing(CommonText(101), TModalResult::Cancel);
        return;
    case Result::StatusNotAllowedNow:
        State = EngineState::Idle;
        first(7463);
        second(Text(7465));
        return;
    case Result::BlockDone: {
        // Taken before FinishBlock moves the index: the second line is cleared unless the block
        // sat at the table's last position.
        const bool clearLine = SequenceIndex + 1 < SequenceLength;
        FinishBlock();
        // The monitoring loop rests once its last one-shot request is answered.
        if (SequenceFirst == Sequence::MonitorFirst && MonitorFlags == 0)
            State = EngineState::Idle;
        if (clearLine)
            second("");
        return;
    }
    case Result::NextPart:
        // The next part is built on the next tick as Again, with fresh retries.
        ++Part;
        Retries = 0;
        State = EngineState::Again;
        second("");
        return;
    case Result::WrongBlock:
        second(Text(2026));
        return;
    case Result::TypeCheckFailed:
        State = EngineState::Idle;
        style(DialogStyle::HelpMessage);
        first(2021);
        second(VersionLine());
        return;
    case Result::SecondCheckFailed:
    case Result::SecondCheckOther:
        State = EngineState::Idle;
        style(DialogStyle::HelpIgnore);
        first(result == Result::SecondCheckFailed ? 2024 : 2046);
        second(VersionLine());
        return;
    case Result::DataNotAccepted:
        second(Text(2025));
        return;
    // The exchange's answer to these cannot change by asking again: the upload ends here.
    case Result::NoUploadMemory:
        State = EngineState::Idle;
        first(7401);
        second(Text(7402));
        return;
    case Result::NoExternalFlash:
        State = EngineState::Idle;
        first(7403);
        second(Text(7404));
        return;
    case Result::NotKept:
        State = EngineState::Idle;
        first(9350);
        return;
    case Result::ModulesNotReady:
        State = EngineState::Idle;
        return;
    case Result::HardwareDiffers:
        State = EngineState::Idle;
        return;
    case Result::IdentityTooLong:
        State = EngineState::Idle;
        second(Text(7407));
        return;
    case Result::Refused:
        State = EngineState::Idle;
        second(Text(7466));
        return;
    case Result::DoesNotFitExchange:
        // The block has already written the reason into the second line.
        State = EngineState::Idle;
        first(2047);
        return;
    default:
        if (result >= 2 && result <= 11)
            second(Text(7449 + result));
        else
            second(Text(2030) +
                   std::to_string(result >= Result::ForeignStatus ? result - Result::ForeignStatus : result));
        return;
    }
}

void TTransferEngine::FailOnLink(TLinkFault fault, const std::string& reason) {
    if (!Busy() || State == EngineState::Done)
        return;
    // Failed rather than waiting out its time-outs, with the first line set from the fault and the
    // second from the transport's reason.
    State = EngineState::Failed;
    if (TTransferView* view = View()) {
        view->SetFirstLine(Text(LinkFaultText(fault)));
        view->SetSecondLine(reason);
    }
}

void TTransferEngine::SetMonitor(bool on, std::uint8_t flag) {
    if (on) {
        // A panel request, an empty flag set or an engine that is resting or failed restarts the
        // monitoring range; otherwise the running loop keeps its place and only gains the flag.
        if (flag == Monitor::Panel || MonitorFlags == 0 || State == EngineState::Idle || State == EngineState::Failed)
            Start(0, Sequence::MonitorFirst, Sequence::MonitorEnd);
        MonitorFlags |= flag;
    } else {
        MonitorFlags &= static_cast<std::uint8_t>(~flag);
        // Dropping the last flag rests the engine, whatever it was doing.
        if (MonitorFlags == 0)
            State = EngineState::Idle;
    }
    UpdateMonitorPositions();
}

void TTransferEngine::UpdateMonitorPositions() {
    const auto set = [&](std::uint8_t flag, int blockId) { return (MonitorFlags & flag) ? blockId : NoBlock; };
    // The panel flag fills two positions and each other flag one; positions of unset flags hold
    // NoBlock.
    MonitorPositions = {set(Monitor::Panel, 100), set(Monitor::Panel, 14), set(Monitor::PortStatus, 22),
                        set(Monitor::Clock, 105), set(Monitor::GsmStates, 121)};
}

} // namespace zelvo
