// Feeds datagrams cut from the input to the UDP frame reassembly, with a clear (a new request
// going out) now and then. The gathered bytes never pass the receive area, a whole frame
// carries exactly its length's payload, and that payload sent as an exchange sends it comes
// back the same from a fresh reassembly.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "Require.h"
#include "TFuzzInput.h"
#include "link/FrameWriter.h"
#include "link/TUdpReassembly.h"

using namespace zelvo;

namespace {

// The exchange doubles every 0xEE after the start bytes, as on the serial line.
void CheckRoundTrip(const TUdpFrame& frame) {
    const std::vector<std::uint8_t> datagram = BuildSerialFrame(frame.Sequence, frame.Payload);
    if (datagram.size() > Udp::ReceiveArea)
        return;
    TUdpReassembly fresh;
    const std::optional<TUdpFrame> again = fresh.Feed(datagram);
    fuzz::Require(again && again->Sequence == frame.Sequence && again->Payload == frame.Payload,
                  "a frame's payload comes back from its own datagram");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    fuzz::TFuzzInput input(bytes, size);
    TUdpReassembly reassembly;
    while (!input.Empty()) {
        const std::uint8_t control = input.Byte();
        if (control == 0xFF) {
            reassembly.Clear();
            continue;
        }
        // Short datagrams by their length, long ones (up to past the area) in steps of eight.
        const std::size_t length = control & 0x80 ? (control & 0x7F) * 8u : control;
        const ConstBytes datagram = input.Take(length);
        const std::optional<TUdpFrame> frame = reassembly.Feed(datagram);
        fuzz::Require(reassembly.Filled() <= Udp::ReceiveArea, "the gathered bytes fit the receive area");
        if (!frame)
            continue;
        fuzz::Require(reassembly.Filled() == 0, "a whole frame empties the area");
        fuzz::Require(frame->Payload.size() + 1 + 2 + Frame::CrcSize <= Udp::ReceiveArea,
                      "a frame's payload fits the receive area");
        CheckRoundTrip(*frame);
    }
    return 0;
}
