// Gathers the bytes of one answer on a TCP connection, which carries bare payloads with no
// length and so may split an answer over several reads. An answer is handed on at once when
// it has the length the engine expects for its pending request (or when that length is not
// known); a shorter one waits until a poll tick passes without new bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "config/Bytes.h"

namespace zelvo {

class TTcpAnswer {
public:
    void Append(ConstBytes bytes);
    // Whether what was gathered can go now, for an answer expected to be this long (0: unknown).
    bool Complete(std::size_t expected) const;
    // Called on every poll tick: true when bytes are waiting and none came since the last tick.
    bool QuietSinceLastTick();
    bool Empty() const { return Bytes.empty(); }
    // Moves the gathered bytes into answer and starts afresh.
    void TakeInto(std::vector<std::uint8_t>& answer);
    void Clear();

private:
    std::vector<std::uint8_t> Bytes;
    bool Fresh = false;
};

} // namespace zelvo
