// The link driver: opens and closes the transport, runs the poll timer, and moves request and
// answer payloads between the exchange and the image the link serves. It owns the serial
// packet port, the TCP client and the UDP endpoint (bound when the driver is made, to any
// local address and a port the system picks); what is decided on bytes is the session's.
//
// Which image is served is asked through a callback on every tick and for every answer, so
// the owner switches it around each transfer; the main window's own image is named apart,
// because the repeat-request byte always goes to it.
//
// Everything runs on the thread that owns the driver. No error leaves it as an exception:
// opening failures become status texts, port and socket errors status texts or LinkError.
// A transport that can carry nothing more (a connection refused, a host not found, a broken
// connection, a port that went away) also ends the operation the link serves at once: the
// engine fails with the reason in words, and the status line shows the same words.
#pragma once

#include <QObject>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>
#include <functional>
#include <string>

#include "link/LinkConstants.h"
#include "link/TCommPax.h"
#include "link/TLinkSession.h"
#include "link/TLinkSettings.h"
#include "link/TLinkWire.h"

namespace zelvo {

class TData;
class TNLS;

class TLinkDriver : public QObject, private TLinkWire {
    Q_OBJECT
public:
    explicit TLinkDriver(const TNLS& texts, QObject* parent = nullptr);
    ~TLinkDriver() override;

    // Taken by the next OpenLink; an open link keeps the settings it was opened with.
    void SetSettings(const TLinkSettings& settings);
    const TLinkSettings& Settings() const { return Config; }

    // Opens the transport of this code (1 TCP, 2 serial cable, 3 modem port, 4 UDP); whether
    // the link is open now. An open link is closed first.
    bool OpenLink(TTransportCode code);
    bool OpenLink() { return OpenLink(Config.Local); }
    void CloseLink();
    bool IsOpen() const { return Session.IsOpen(); }
    TTransportCode TransportInUse() const { return Session.TransportInUse(); }

    void SetImageSource(std::function<TData*()> source) { Session.PolledImage = std::move(source); }
    const std::function<TData*()>& ImageSource() const { return Session.PolledImage; }
    void SetMainImage(TData* image) { Session.MainImage = image; }

    // For the engine host: time-outs in ticks (after a UDP open the answer time-out is
    // TimeOutUdp's for the rest of the run), the stray-byte count and the speed hint.
    TEngineTimeouts Timeouts() const;
    void ResetNoiseCount() { Session.ResetNoiseCount(); }
    int NoiseCount() const { return Session.NoiseCount(); }
    std::string SpeedHint() const { return Session.SpeedHint(Texts); }

    long RequestsSent() const { return Session.RequestsSent; }
    TCommPax& Port() { return SerialPort; }

signals:
    // The first panel of the status line: "TCP", "COM", "MOD", "UDP", "---", empty when closed.
    void TransportShown(const QString& name);
    // The link message panel of the status line.
    void StatusShown(const QString& text);
    // An error for the application's error display (a failed serial write, a trace file that
    // cannot be written, a port that went away).
    void LinkError(const QString& message);
    // Why OpenLink failed, beyond the status text (which names only the settings). A TCP
    // connection is made after OpenLink returns, so its failure comes later, while the link
    // still counts as open.
    void OpenFailed(const QString& reason);
    // A poll tick has run.
    void Polled();
    void LinkClosed();

private:
    // The transports, as the session sees them.
    bool TcpActive() const override;
    void WriteTcp(ConstBytes payload) override;
    void WriteUdp(ConstBytes datagram) override;
    bool SerialOpen() const override;
    std::int32_t SerialBaudRate() const override;
    void WriteSerial(std::uint8_t sequence, ConstBytes payload) override;
    void Trace(const std::string& line) override;
    void AnswerHandled() override;

    // The transport can carry nothing more: says why on the status line and fails the
    // operation the link serves. Nothing happens on a closed link.
    void Fail(TLinkFault fault, const QString& reason);
    bool OpenTcp();
    bool OpenSerial(TTransportCode code);
    bool OpenUdp();
    bool BindUdp();
    void StartPolling();
    void PollTick();
    void Guarded(const std::function<void()>& step);
    void ReadTcp();
    void ReadUdp();
    QString Text(int id) const;

    const TNLS& Texts;
    TLinkSettings Config;
    TLinkSettings OpenConfig; // the settings the open link was opened with
    TLinkSession Session;
    TCommPax SerialPort;
    QTcpSocket Tcp;
    QUdpSocket Udp;
    QHostAddress UdpPeer;
    QTimer Timer;
    bool UdpTimeouts = false;
    bool TcpConnecting = false;
    bool PromptQueued = false;
    bool TraceFailed = false;
};

} // namespace zelvo
