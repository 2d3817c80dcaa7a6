// What the engine can tell a stream transport about the answer it waits for, so the transport
// knows where that answer ends.
#pragma once

#include <cstddef>

namespace zelvo {

struct TAnswerExpectation {
    bool Pending = false;   // a request is out and waits for its answer
    std::size_t Length = 0; // the length of an answer with status 0 when the layout fixes it; 0: open
    bool AtLeast = false;   // Length is the least such an answer has; it may run longer
};

} // namespace zelvo
