// The serial packet port: the serial port with the frame sender and the frame receiver on
// it. Every byte that arrives runs through the receiver; good frames and the bytes between
// frames are reported through OnRxPacket and OnRxChr, on the thread that owns the port.
// The receive path allocates nothing.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "link/LinkConstants.h"
#include "link/TComm.h"
#include "link/TFrameReceiver.h"

namespace zelvo {

class TCommPax : public TComm {
    Q_OBJECT
public:
    explicit TCommPax(QObject* parent = nullptr);

    // A frame with a good CRC: its length field and the sequence byte followed by the payload.
    std::function<void(std::uint16_t count, ConstBytes data)> OnRxPacket;
    // A byte outside any frame. The transmit queue has been cleared before it is reported:
    // the line is disturbed, and whatever was still going out is better sent again.
    std::function<void(std::uint8_t byte)> OnRxChr;

    // Sends one frame; the port's write errors are thrown as ECommError.
    void WritePacket(std::uint8_t sequence, ConstBytes payload);

    // Applies a settings string ("COM2:19200,N,8,1"): device name and line settings. A string
    // that cannot be read changes nothing and returns false with the reason in error. A baud
    // rate that is not a port rate keeps the current rate; a string without a colon changes
    // nothing. An open port that refuses the settings throws ECommError.
    bool Set(const std::string& settings, std::string& error);

    void SetMaxPacketSize(std::size_t size) { Receiver.SetMaxPacketSize(size); }
    std::size_t MaxPacketSize() const { return Receiver.MaxPacketSize(); }

private:
    void RxChar();

    TFrameReceiver Receiver;
    std::array<std::uint8_t, 4000> Work{};
    std::vector<std::uint8_t> Outgoing;
    bool Receiving = false;
};

} // namespace zelvo
