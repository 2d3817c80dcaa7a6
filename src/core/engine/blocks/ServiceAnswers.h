// Small pieces every service block shares: a one-byte command, the status-only answer, and
// the rule that only the program's own requests go on the wire.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/TBlock.h"

namespace zelvo::blocks {

inline bool OnWire(const TBlockCall& call) {
    return call.Variant == TBuildVariant::Wire;
}

inline std::size_t CommandOnly(Bytes buffer, std::uint8_t command) {
    buffer[0] = command;
    return 1;
}

// Answers that carry only a status.
inline int StatusOnly(ConstBytes answer) {
    if (answer.empty())
        return Result::NotForThisBlock;
    return answer[0] == 0 ? Result::BlockDone : StatusResult(answer[0]);
}

} // namespace zelvo::blocks
