// The lines of the link trace file: "Out:" with the sequence byte and the first request
// bytes, "Inp:" with the first bytes of an answer frame, each byte as two upper-case hex
// digits with no separator. Only bytes that exist are shown: a one-byte request or a short
// frame gives a shorter line rather than bytes left over from an earlier one.
#pragma once

#include <cstdint>
#include <string>

#include "config/Bytes.h"

namespace zelvo {

// "Out:" + sequence byte + request bytes 0 to 2.
std::string OutTraceLine(std::uint8_t sequence, ConstBytes request);
// "Inp:" + the first four bytes of the frame (sequence byte, payload bytes 0 to 2).
std::string InpTraceLine(ConstBytes frame);

} // namespace zelvo
