// The block records of a configuration file, walked by their lengths from the end of the
// header to where the trailer begins (the end of the file for formats without one).
//
// Format 3: a 2-byte length (least significant first) that counts the whole record, then the
// block's write payload: 1, block id, part, data. Format 2: a 1-byte length, then block id,
// part, data. A record holds at least its own header (5 or 3 bytes) and at most the 259 bytes
// of the longest record saving writes (block 3). No other format is known; a walk in one
// never ends cleanly.
#pragma once

#include <cstdint>
#include <vector>

#include "config/Bytes.h"

namespace zelvo {

bool KnownFileFormat(std::uint8_t format);

struct TRecordWalk {
    // Each record's block id, part and data, in file order, up to the first damaged record.
    std::vector<ConstBytes> Records;
    // Every record within its bounds, the last one ending exactly where the records end.
    bool EndsCleanly = false;
};

// records: the bytes between the header and the trailer.
TRecordWalk WalkRecords(ConstBytes records, std::uint8_t format);

} // namespace zelvo
