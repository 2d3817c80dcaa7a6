// What the link session needs of the transports. The io layer implements it over the serial
// port, the TCP client and the UDP endpoint; tests implement it over the exchange model.
#pragma once

#include <cstdint>
#include <string>

#include "config/Bytes.h"

namespace zelvo {

class TLinkWire {
public:
    virtual ~TLinkWire() = default;

    // The TCP client has been asked to connect and has not been closed.
    virtual bool TcpActive() const = 0;
    virtual void WriteTcp(ConstBytes payload) = 0;
    virtual void WriteUdp(ConstBytes datagram) = 0;
    virtual bool SerialOpen() const = 0;
    virtual std::int32_t SerialBaudRate() const = 0;
    // Sends one frame on the serial port. May throw the port's error, which the session lets
    // pass to whoever drove it.
    virtual void WriteSerial(std::uint8_t sequence, ConstBytes payload) = 0;
    // One line for the trace file; called only while the trace is switched on.
    virtual void Trace(const std::string& line) = 0;
    // An answer went to the image, whose next request may now be ready: the wire arranges
    // for TLinkSession::Prompt to run once the current event has been handled.
    virtual void AnswerHandled() = 0;
};

} // namespace zelvo
