// Gathers the datagrams of one UDP answer frame. The start bytes are not examined; from the
// length on the bytes are undoubled as on the serial line, and the frame is whole once
// length + 6 undoubled bytes (length, sequence, payload, CRC) have arrived. The sequence byte
// and the CRC are carried but not compared on UDP.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "config/Bytes.h"
#include "link/LinkConstants.h"

namespace zelvo {

struct TUdpFrame {
    std::uint8_t Sequence = 0;
    std::vector<std::uint8_t> Payload;
};

class TUdpReassembly {
public:
    // Adds one datagram; returns the frame when it is now whole. A datagram that does not fit
    // into the room left discards the whole answer, and a frame whose length field is 0 (it
    // would carry -1 payload bytes) is dropped.
    std::optional<TUdpFrame> Feed(ConstBytes datagram);
    // Forgets a partial answer: whatever was gathered for an earlier request can only spoil
    // the answer to the next one.
    void Clear();
    std::size_t Filled() const { return Fill; }

private:
    std::array<std::uint8_t, Udp::ReceiveArea> Area{};
    std::size_t Fill = 0;
    // The undoubled bytes from offset 2 on, and whether the last one kept was a 0xEE whose
    // doubled copy may follow.
    std::vector<std::uint8_t> Undoubled;
    bool LastKeptStart = false;
    // The last answer ended with a 0xEE whose doubled copy had not arrived; Clear keeps it,
    // since the copy may come after the next request.
    bool AwaitingCopy = false;
};

} // namespace zelvo
