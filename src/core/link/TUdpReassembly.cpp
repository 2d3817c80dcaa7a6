#include "link/TUdpReassembly.h"

#include <algorithm>

namespace zelvo {

void TUdpReassembly::Clear() {
    Fill = 0;
    Undoubled.clear();
    LastKeptStart = false;
}

std::optional<TUdpFrame> TUdpReassembly::Feed(ConstBytes datagram) {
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

    std::optional<TUdpFrame> frame;
    if (length >= 1) {
        frame.emplace();
        frame->Sequence = Undoubled[2];
        frame->Payload.assign(Undoubled.begin() + 3, Undoubled.begin() + 3 + static_cast<std::ptrdiff_t>(length - 1));
    }
    Clear(); // bytes beyond the frame are discarded
    return frame;
}

} // namespace zelvo
