/*
 * Next advances the request count and marks each fault whose period divides it: with DropEvery 3,
 * the third, sixth and ninth answers are dropped.
 */
#include "server/TSimFaults.h"

namespace zelvo::sim {

TAnswerFaults TFaultCounter::Next() {
    ++Count;
    TAnswerFaults next;
    next.Drop = Hits(Faults.DropEvery);
    next.CorruptCrc = Hits(Faults.CorruptCrcEvery);
    next.Noise = Hits(Faults.NoiseEvery);
    next.Nak = Hits(Faults.NakEvery);
    next.Stale = Hits(Faults.StaleEvery);
    next.Hold = Hits(Faults.JoinEvery);
    next.Cut = Hits(Faults.CutEvery);
    return next;
}

} // namespace zelvo::sim
