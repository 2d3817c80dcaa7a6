// The transfer engine: a state machine, driven by two calls from outside, that moves the
// tables of its image, and every service command, to and from the exchange in numbered
// blocks. The poll tick asks NextRequest for the payload to send (it also counts the
// time-outs, in ticks); every answer payload that arrives goes to HandleAnswer.
//
// The engine never touches a transport or a widget: it reports through the transfer view
// its host has registered (if any) and it learns time-outs in ticks from the host.
// No threads: both calls come from the user-interface thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "config/Bytes.h"
#include "engine/BlockSequence.h"
#include "engine/TAnswerExpectation.h"
#include "engine/TBlock.h"
#include "engine/TLinkFault.h"

namespace zelvo {

class TData;
class TTransferView;

namespace EngineState {
inline constexpr std::uint8_t Build = 0;   // build the first part of the current block
inline constexpr std::uint8_t Again = 1;   // build the current part again, or the next part
inline constexpr std::uint8_t Waiting = 3; // a request is out, waiting for its answer
inline constexpr std::uint8_t Done = 4;    // all blocks done; the next tick shows the end
inline constexpr std::uint8_t Idle = 5;
inline constexpr std::uint8_t Failed = 10;
inline constexpr std::uint8_t Skip = 20; // skip the current block (Ignore)
} // namespace EngineState

inline constexpr std::size_t RequestBufferSize = 600;

class TTransferEngine {
public:
    explicit TTransferEngine(TData& data);

    // Begins an operation over positions [first, end) of the block sequence table.
    void Start(std::uint8_t mode, int first, int end);
    // Fills the buffer with the payload to send on this tick; 0 when nothing is to be sent.
    std::size_t NextRequest(Bytes buffer);
    // Takes one answer payload, status byte first. Ignored unless a request is out.
    void HandleAnswer(ConstBytes payload);
    // Adds or removes a background request of the main window's image.
    void SetMonitor(bool on, std::uint8_t flag);
    // Where every service operation leaves the engine: back at the monitoring loop of the main
    // window's image when it has requests to make, resting otherwise.
    void Park() {
        Start(0, Sequence::MonitorFirst, Sequence::MonitorEnd);
        if (MonitorFlags == 0)
            State = EngineState::Idle;
    }
    // A one-shot monitor request was answered: its flag goes (a flag not set stays unset).
    void EndOneShot(std::uint8_t flag) {
        if (MonitorFlags & flag)
            SetMonitor(false, flag);
    }
    // Ends the running operation at once because the link can carry nothing more, rather than
    // letting it wait out its time-outs: failed, with the fault's text in the first line and
    // the transport's reason in the second. An engine with no operation running, or one whose
    // blocks are all done, is left alone.
    void FailOnLink(TLinkFault fault, const std::string& reason);

    // The block id at a position of the sequence table (-1: nothing to send).
    int BlockAt(int position) const;
    int CurrentBlock() const { return BlockAt(SequenceIndex); }
    // Whether a request waits for its answer and, when its layout fixes it, how long that
    // answer is, so a stream transport can tell where an answer ends.
    TAnswerExpectation ExpectedAnswer();
    bool Busy() const { return State != EngineState::Idle && State != EngineState::Failed; }

    // Transfer state.
    std::uint8_t State = EngineState::Idle;
    std::uint8_t Mode = 0;
    int SequenceFirst = 0;
    int SequenceIndex = 0;
    int SequenceEnd = 0;
    std::uint8_t Part = 0;
    std::uint16_t Retries = 0;
    std::uint16_t PollTicks = 0;
    std::uint16_t AnswerTimeout;
    std::uint16_t RetryLimit;
    bool AnswerSeen = false;
    bool AutoClose = false;
    bool IdentityOnly = false;
    bool CapacitiesMatch = false;
    bool ImageChanged = false;
    bool LongIdentity = false;
    std::uint8_t MonitorFlags = 0;

    // Reporting helpers for the blocks.
    TTransferView* View() const;
    std::string Text(int id) const;
    std::string CommonText(int id) const;
    // A block's title without the blanks it carries for the dialog's first line.
    std::string BlockTitle(int blockId) const;
    // "text 2022 <exchange version>    text 2023 <program version>"
    std::string VersionLine() const;

private:
    TBlockCall CallFor(int blockId);
    void ApplyResult(int result);
    void FinishBlock();
    void ShowEnd();
    void ShowTitle(int blockId);
    // A whole configuration moves: its dialog shows blocks done of all and the part in words.
    bool MovesWholeConfiguration() const;
    void ShowProgress(int blockId);
    void UpdateMonitorPositions();

    TData& Data;
    std::array<int, Sequence::MonitorEnd - Sequence::MonitorFirst> MonitorPositions{};
    TPartCount ShownParts; // of the block whose title the dialog shows
};

} // namespace zelvo
