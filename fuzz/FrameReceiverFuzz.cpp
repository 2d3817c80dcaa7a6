// Feeds the serial frame receiver byte by byte, under a largest packet size taken from the
// input. Every packet it reports must fit that size and must be exactly what a sender's frame
// of the same sequence byte and payload gives a fresh receiver.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Require.h"
#include "TFuzzInput.h"
#include "link/FrameWriter.h"
#include "link/TFrameReceiver.h"

using namespace zelvo;

namespace {

struct TPacket {
    std::uint16_t Count = 0;
    std::vector<std::uint8_t> Data;
};

// What a receiver reports for the bytes of one frame, with the same largest packet size.
std::vector<TPacket> Receive(std::size_t maxPacketSize, ConstBytes frame) {
    TFrameReceiver receiver;
    receiver.SetMaxPacketSize(maxPacketSize);
    std::vector<TPacket> packets;
    receiver.OnRxPacket = [&](std::uint16_t count, ConstBytes data) {
        packets.push_back({count, {data.begin(), data.end()}});
    };
    receiver.Feed(frame);
    return packets;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    fuzz::TFuzzInput input(bytes, size);
    // Sizes past the buffer's room too, which the receiver must clamp.
    const std::size_t maxPacketSize = input.Le16() % (Frame::MaxPacketSizeLimit + 64);
    TFrameReceiver receiver;
    receiver.SetMaxPacketSize(maxPacketSize);
    fuzz::Require(receiver.MaxPacketSize() <= Frame::MaxPacketSizeLimit, "the largest packet fits the buffer");
    receiver.OnRxPacket = [&](std::uint16_t count, ConstBytes data) {
        fuzz::Require(count <= receiver.MaxPacketSize() + 1, "a packet within the largest size");
        fuzz::Require(data.size() == count, "a packet's data as long as its count");
        if (count == 0)
            return;
        const std::vector<std::uint8_t> frame = BuildSerialFrame(data[0], data.subspan(1));
        const std::vector<TPacket> again = Receive(maxPacketSize, frame);
        fuzz::Require(again.size() == 1 && again[0].Count == count && std::ranges::equal(again[0].Data, data),
                      "a reported packet is what its own frame gives");
    };
    receiver.OnRxChr = [](std::uint8_t byte) {
        fuzz::Require(byte != Frame::Start, "a start byte is never reported as a stray byte");
    };
    const ConstBytes stream = input.Take(size);
    for (const std::uint8_t byte : stream)
        receiver.Feed(byte);
    return 0;
}
