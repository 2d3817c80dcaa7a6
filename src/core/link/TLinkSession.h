// The link driver's logic: it polls the image the link serves for its next request, carries
// the request on the transport in use, keeps the sequence byte, hands every answer back to the
// same image, counts stray bytes and writes the trace lines. The io layer owns the port, the
// sockets and the poll timer and calls in here; everything decided on bytes is decided here.
//
// One thread: ticks, answers and stray bytes all come from the user-interface thread. The
// poll guard only stops a tick, or a prompt, from starting while another one is still inside
// a call that lets events through (a serial write that waits for the port).
//
// Sending rules, by the transport in use: TCP carries the bare payload; UDP a datagram frame
// with the sequence counter; the serial cable and the modem a serial frame with the counter,
// which is kept as the last serial sequence so that only the answer to that very request is
// taken. The counter starts at 1 and is shared by UDP and the serial transports.
//
// Timing: a request follows the answer to the one before at once rather than on the next
// tick, and a block with nothing to send costs no tick. Waiting for answers is still counted
// in whole ticks, so the time-outs mean what they did.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/Bytes.h"
#include "engine/TLinkFault.h"
#include "engine/TTransferEngine.h"
#include "link/LinkConstants.h"
#include "link/TTcpAnswer.h"
#include "link/TUdpReassembly.h"

namespace zelvo {

class TData;
class TLinkWire;
class TNLS;

class TLinkSession {
public:
    explicit TLinkSession(TLinkWire& wire) : Wire(wire) {}

    // The image the link serves, asked for every tick and every answer; none stops both.
    std::function<TData*()> PolledImage;
    // The main window's own image: the repeat-request byte always cuts its wait.
    TData* MainImage = nullptr;

    void SetTransportInUse(TTransportCode code) { InUse = code; }
    TTransportCode TransportInUse() const { return InUse; }
    void SetOpen(bool open);
    bool IsOpen() const { return Open; }

    // One poll tick.
    void Tick();
    // Sends the next request at once when the engine has one ready to build; otherwise waits
    // for the tick.
    void Prompt();

    // A frame with a good CRC from the serial port (count: its length field; data: sequence
    // byte and payload).
    void SerialPacket(std::uint16_t count, ConstBytes data);
    // A byte from the serial port outside any frame.
    void StrayByte(std::uint8_t byte);
    void UdpDatagram(ConstBytes datagram);
    void TcpBytes(ConstBytes bytes);
    // How many quiet poll ticks end a TCP answer of open length.
    void SetTcpQuietTicks(int ticks) { TcpAnswer.SetQuietTicks(ticks); }

    // The open transport can carry nothing more (a connection refused or broken, a send the
    // system turned down). The operation of the image the link serves fails at once, and so
    // does any operation started before the link is opened again; nothing more is sent.
    void Break(TLinkFault fault, const std::string& reason);
    bool Broken() const { return Breakage.has_value(); }

    int NoiseCount() const { return Noise; }
    void ResetNoiseCount() { Noise = 0; }
    int MaxNak = 10;
    // Suggests a lower line speed after a noisy fast serial link; empty otherwise.
    std::string SpeedHint(const TNLS& texts) const;

    bool TraceOn = false;
    // The next sequence byte, and the one the last serial request carried.
    std::uint8_t SequenceCounter = 1;
    std::uint8_t LastSerialSequence = 0;
    long RequestsSent = 0;

private:
    struct TBreakage {
        TLinkFault Fault;
        std::string Reason;
    };

    TTransferEngine* Engine() const;
    void Pump(TTransferEngine& engine);
    void Send(ConstBytes payload);
    void Deliver(ConstBytes payload);
    void HandOnTcpAnswers();

    TLinkWire& Wire;
    TTransportCode InUse = TTransportCode::Closed;
    bool Open = false;
    bool Guard = false;
    std::optional<TBreakage> Breakage;
    int Noise = 0;
    std::array<std::uint8_t, RequestBufferSize> Request{};
    TTcpAnswer TcpAnswer;
    std::vector<std::uint8_t> Handed; // a TCP answer on its way to the engine
    TUdpReassembly UdpAnswer;
};

} // namespace zelvo
