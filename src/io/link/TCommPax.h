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
#include "link/ModemAnswer.h"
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

    // Sends one frame; the port's write errors are thrown as ECommError. While the modem
    // dialogue runs, frames are not sent: the modem takes them for commands, and one that
    // falls within the guard time of "+++" keeps the line from being hung up.
    void WritePacket(std::uint8_t sequence, ConstBytes payload);
    bool InModemDialogue() const { return Dialogue > 0; }

    // Applies a settings string ("COM2:19200,N,8,1"): device name and line settings. A string
    // that cannot be read changes nothing and returns false with the reason in error. A baud
    // rate that is not a port rate keeps the current rate; a string without a colon changes
    // nothing. An open port that refuses the settings throws ECommError.
    bool Set(const std::string& settings, std::string& error);

    // The modem dialogue. Each returns a modem result (link/ModemAnswer.h) and writes its
    // progress through ModemLabel (the command sent, the modem's final answer, the steps of
    // hanging up). While a request waits, received bytes go to the modem's text, not to the
    // frame receiver, and the event loop runs, so the port's bytes come in and the user may
    // press Cancel.
    // "AT&F", the initialisation string if any, then the dial command unless there is no number.
    int ModemStart(const std::string& init, bool pulse, const std::string& number);
    // One command and its answer; a command too long for the modem's buffer is refused
    // (ModemResult::Refused) before anything is sent.
    int ModemOutPut(const std::string& command, int timeoutMs);
    // "+++", the guard time, "ATH", and DTR dropped for a moment on a port with modem lines
    // whose carrier stays. Always 4.
    int ModemStop();
    // Set while a request waits: it hangs up and returns ModemResult::Cancelled.
    bool Cancel = false;
    std::function<void(const std::string&)> ModemLabel;
    // The dialogue's times in milliseconds; tests shorten them.
    struct TModemTimes {
        int Echo = 2000;
        int Setup = 6000; // "AT&F" and the initialisation string
        int Dial = 40000;
        int PlusPause = 100;
        int Guard = 1000;
        int CarrierGone = 1000;
        int DtrOff = 1500;
    } ModemTimes;

    void SetMaxPacketSize(std::size_t size) { Receiver.SetMaxPacketSize(size); }
    std::size_t MaxPacketSize() const { return Receiver.MaxPacketSize(); }

private:
    void RxChar();
    int ModemRequest(const std::string& command, int timeoutMs);
    void ShowModem(const std::string& text);
    // Runs the event loop for about this long.
    void WaitMs(int ms);

    TFrameReceiver Receiver;
    std::array<std::uint8_t, 4000> Work{};
    std::vector<std::uint8_t> Outgoing;
    bool Receiving = false;
    bool ModemMode = false;
    TModemBuffer ModemText;
    TNoCarrierWatch NoCarrier;
    int Dialogue = 0;
};

} // namespace zelvo
