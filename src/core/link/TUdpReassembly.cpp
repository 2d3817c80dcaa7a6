#include "link/TUdpReassembly.h"

#include <algorithm>

namespace zelvo {

void TUdpReassembly::Clear() {
    Fill = 0;
    Undoubled.clear();
    LastKeptStart = false;
}

std::optional<TUdpFrame> TUdpReassembly::Feed(ConstBytes datagram) {
    // The doubled copy of a frame's last byte may come in a datagram of its own, even after
    // the next request went out; taken for a start byte it would shift the next answer.
    const bool copyMayFollow = AwaitingCopy;
    AwaitingCopy = false;
    if (copyMayFollow && Fill == 0 && !datagram.empty() && datagram[0] == Frame::Start &&
        (datagram.size() == 1 || datagram[1] != Frame::Start2))
        datagram = datagram.subspan(1);
    if (datagram.empty())
        return std::nullopt;
    if (datagram.size() > Area.size() - Fill) {
        Clear();
        return std::nullopt;
    }
    std::ranges::copy(datagram, Area.begin() + static_cast<std::ptrdiff_t>(Fill));
    const std::size_t from = std::max<std::size_t>(Fill, 2);
    Fill += datagram.size();
    for (std::size_t i = from; i < Fill; ++i) {
        const std::uint8_t b = Area[i];
        if (LastKeptStart && b == Frame::Start) {
            LastKeptStart = false; // the doubled copy; the byte after the pair is data whatever it is
            continue;
        }
        Undoubled.push_back(b);
        LastKeptStart = b == Frame::Start;
    }
    if (Undoubled.size() < 2)
        return std::nullopt;
    const std::size_t length = GetLe16(Undoubled, 0);
    if (Undoubled.size() < length + 6)
        return std::nullopt;

    // The frame is whole; a last byte of 0xEE whose copy has not come yet is answered now, and
    // the copy is recognised when it comes.
    const bool copyPending = LastKeptStart && Undoubled.size() == length + 6;
    std::optional<TUdpFrame> frame;
    if (length >= 1) {
        frame.emplace();
        frame->Sequence = Undoubled[2];
        frame->Payload.assign(Undoubled.begin() + 3, Undoubled.begin() + 3 + static_cast<std::ptrdiff_t>(length - 1));
    }
    Clear(); // bytes beyond the frame are discarded
    AwaitingCopy = copyPending;
    return frame;
}

} // namespace zelvo
