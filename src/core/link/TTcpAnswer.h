// Gathers the answers that arrive on a TCP connection. TCP carries bare payloads with no
// length: it may split one answer over reads far apart in time (a sender that holds back a
// small last segment until the first is acknowledged leaves a gap of some 40 ms on its own)
// and may join two answers in one read. Where an answer ends therefore follows from what the
// pending request expects:
// - an answer with status 0 to a request whose layout fixes its length is whole once that many
//   bytes are in, and never before: a piece that stays short is no answer at all, and the
//   engine's time-out repeats the request;
// - any other answer (an error status, a layout of open length, or one that may run longer
//   once it has its least length) is whole when no byte has come for a quiet period of
//   several poll ticks.
// Bytes are kept only while a request is pending. What comes beyond a whole answer waits for
// the next answer when a request is still pending after the first one was handed on, and is
// dropped otherwise.
#pragma once

#include <cstdint>
#include <vector>

#include "config/Bytes.h"
#include "engine/TAnswerExpectation.h"
#include "link/LinkConstants.h"

namespace zelvo {

class TTcpAnswer {
public:
    void SetQuietTicks(int ticks) { QuietLimit = ticks < 1 ? 1 : ticks; }
    int QuietTicks() const { return QuietLimit; }

    void Append(ConstBytes bytes);
    // One poll tick has passed.
    void Tick();
    // Moves the next whole answer into answer; false when none is whole yet. Without a pending
    // request whatever was gathered is dropped.
    bool TakeAnswer(const TAnswerExpectation& expected, std::vector<std::uint8_t>& answer);
    bool Empty() const { return Bytes.empty(); }
    void Clear();

private:
    std::vector<std::uint8_t> Bytes;
    bool Fresh = false; // bytes came since the last tick
    int Quiet = 0;      // whole ticks without bytes
    int QuietLimit = Tcp::DefaultQuietTicks;
};

} // namespace zelvo
