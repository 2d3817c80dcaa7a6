// The faults the simulator puts on its answers, counted over the requests it receives: every
// N-th answer dropped, sent with a wrong CRC, preceded by stray bytes, replaced by the
// repeat-request byte or given the previous request's sequence byte; an error status for the
// first request; every answer delayed or sent in two pieces; on TCP, every N-th answer held
// back to go out in one write with the next, or sent without its second half; identification
// answers without the end of their capacity header.
#pragma once

#include <cstdint>

namespace zelvo::sim {

struct TSimFaults {
    int DropEvery = 0;       // no answer to every N-th request
    int CorruptCrcEvery = 0; // a wrong CRC on every N-th framed answer (serial, UDP)
    int NoiseEvery = 0;      // stray bytes before every N-th serial answer
    int NakEvery = 0;        // the repeat-request byte instead of every N-th serial answer
    int StaleEvery = 0;      // the previous request's sequence byte on every N-th framed answer
    int StatusOnce = 0;      // an error status for the first request (0: none)
    int DelayMs = 0;         // every answer this much after its request
    int SplitMs = -1;        // every answer in two pieces this far apart (-1: whole)
    int JoinEvery = 0;       // every N-th TCP answer held back and written together with the next
    int CutEvery = 0;        // every N-th TCP answer without its second half, which never comes
    int IdentityHeader = 7;  // capacity header bytes in the identification answers (7: all of them)
};

// What becomes of one answer.
struct TAnswerFaults {
    bool Drop = false;
    bool CorruptCrc = false;
    bool Noise = false;
    bool Nak = false;
    bool Stale = false;
    bool Hold = false;
    bool Cut = false;
};

class TFaultCounter {
public:
    explicit TFaultCounter(const TSimFaults& faults) : Faults(faults) {}
    // The faults of the next request's answer.
    TAnswerFaults Next();
    long Requests() const { return Count; }

private:
    bool Hits(int every) const { return every > 0 && Count % every == 0; }

    TSimFaults Faults;
    long Count = 0;
};

} // namespace zelvo::sim
