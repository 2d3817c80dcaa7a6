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
    return next;
}

} // namespace zelvo::sim
