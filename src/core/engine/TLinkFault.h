// Why the link can carry an operation no further. The engine heads the transport's own
// reason with the fault's text; the link driver shows the same words on the status line.
#pragma once

#include <cstdint>

namespace zelvo {

enum class TLinkFault : std::uint8_t {
    Unreachable, // the connection could not be made: refused, no such host, no route
    Lost,        // the connection broke while it was in use
};

constexpr int LinkFaultText(TLinkFault fault) {
    return fault == TLinkFault::Unreachable ? 9720 : 9721;
}

} // namespace zelvo
