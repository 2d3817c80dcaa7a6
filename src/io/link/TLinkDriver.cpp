/*
 * Implements the link driver's open, close and I/O paths on the Qt event loop. OpenLink copies the
 * pending settings into OpenConfig and primes the session, then hands off to an opener for the
 * chosen transport. That opener reports status and failures through signals and, on success, marks
 * the session open and starts the poll timer. Bytes from the serial port, TCP socket and UDP
 * endpoint reach the session inside Guarded, which turns exceptions into LinkError. The session
 * writes back through the private TLinkWire overrides. Loss of a transport goes through Fail,
 * which acts only while the session is open.
 */
#include "link/TLinkDriver.h"

#include <QFile>
#include <QHostInfo>
#include <QNetworkDatagram>

#include "link/ECommError.h"
#include "text/TNLS.h"

namespace zelvo {

namespace {

// Views the array's own storage, so the span is valid only while that QByteArray lives; callers
// use it within the same statement.
ConstBytes BytesOf(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

QString QText(const std::string& text) {
    return QString::fromStdString(text);
}

// Text for status and LinkError: the exception's message trimmed, followed by " - " and Detail
// only when Detail is set.
QString Described(const ECommError& error) {
    QString text = QString::fromStdString(error.what()).trimmed();
    if (!error.Detail.empty())
        text += " - " + QString::fromStdString(error.Detail);
    return text;
}

} // namespace

// The session gets the driver as its TLinkWire, so everything it writes comes back through the
// overrides below. The serial port starts with the link port's line and no flow control;
// OpenSerial sets both again on every open.
TLinkDriver::TLinkDriver(const TNLS& texts, QObject* parent) : QObject(parent), Texts(texts), Session(*this) {
    SerialPort.SetMaxPacketSize(Frame::LinkMaxPacketSize);
    SerialPort.SetLine(LinkPortStart);
    SerialPort.SetFlowControl(TFlowControl::None);
    // Serial packets and stray bytes reach the session inside Guarded, so an exception thrown
    // while handling them becomes a LinkError instead of leaving the port's callback.
    SerialPort.OnRxPacket = [this](std::uint16_t count, ConstBytes data) {
        Guarded([&] { Session.SerialPacket(count, data); });
    };
    SerialPort.OnRxChr = [this](std::uint8_t byte) { Guarded([&] { Session.StrayByte(byte); }); };
    // A port that went away ends the link: nothing more can be carried on it.
    connect(&SerialPort, &TComm::PortFailed, this, [this](const QString& message) {
        // LinkError goes out even on a closed link; Fail and CloseLink then act only if the link
        // is still open.
        emit LinkError("Serial port failed: " + message);
        Fail(TLinkFault::Lost, message);
        if (IsOpen())
            CloseLink();
    });

    connect(&Tcp, &QTcpSocket::connected, this, [this] {
        // Clearing the flag marks the connection as made, so any later socket error counts as a
        // lost link rather than a failed open.
        TcpConnecting = false;
        // A request is one write that waits for nothing else: no reason to hold it back.
        Tcp.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        emit StatusShown("TCP/IP Connect");
    });
    connect(&Tcp, &QTcpSocket::disconnected, this, [this] { emit StatusShown("TCP/IP Disconnect"); });
    // The client never connects again by itself, so any socket error ends what the link was
    // doing: there is no point in waiting out the time-outs of requests that cannot go.
    connect(&Tcp, &QTcpSocket::errorOccurred, this, [this] {
        const QString reason = Tcp.errorString();
        // Before the connect completes, an error means the open failed: OpenFailed names host and
        // port, and the engine fails as unreachable. After it, the link is lost.
        if (!TcpConnecting) {
            Fail(TLinkFault::Lost, reason);
            return;
        }
        TcpConnecting = false;
        // IpHost, when set, is preferred over Ip, the same choice OpenTcp made.
        const std::string& host = OpenConfig.IpHost.empty() ? OpenConfig.Ip : OpenConfig.IpHost;
        emit OpenFailed("cannot connect to " + QText(host) + ":" + QString::number(OpenConfig.IpPort) + ": " + reason);
        Fail(TLinkFault::Unreachable, reason);
    });
    connect(&Tcp, &QTcpSocket::readyRead, this, &TLinkDriver::ReadTcp);
    connect(&Udp, &QUdpSocket::readyRead, this, &TLinkDriver::ReadUdp);
    // Bound once here, so the endpoint exists before any UDP open; OpenUdp binds again only if
    // this bind failed.
    BindUdp();

    // A precise timer keeps the tick interval close to what the settings ask, since time-outs are
    // counted in ticks.
    Timer.setTimerType(Qt::PreciseTimer);
    connect(&Timer, &QTimer::timeout, this, &TLinkDriver::PollTick);
}

TLinkDriver::~TLinkDriver() {
    // Signals are blocked first, so aborting the socket and closing the port reach no slot while
    // the driver is being destroyed.
    blockSignals(true);
    Timer.stop();
    Tcp.abort();
    SerialPort.Close();
}

void TLinkDriver::SetSettings(const TLinkSettings& settings) {
    Config = settings;
}

// Once any UDP open has run, the answer time-out stays the UDP value, because nothing shown clears
// UdpTimeouts.
TEngineTimeouts TLinkDriver::Timeouts() const {
    TEngineTimeouts ticks = Config.Ticks();
    if (UdpTimeouts)
        ticks.Answer = Config.UdpAnswerTicks();
    return ticks;
}

QString TLinkDriver::Text(int id) const {
    return QString::fromStdString(Texts.GetText(id));
}

// Closes an open link first, then snapshots Config, so a later SetSettings cannot change the
// running link. Session trace, NAK limit and quiet ticks are set before the transport opens. TCP
// returns true while the connect is still pending.
bool TLinkDriver::OpenLink(TTransportCode code) {
    if (IsOpen())
        CloseLink();
    OpenConfig = Config;
    Session.SetTransportInUse(code);
    Session.TraceOn = OpenConfig.ComTrace;
    Session.MaxNak = OpenConfig.MaxNak;
    Session.SetTcpQuietTicks(OpenConfig.TcpQuietTicks());
    switch (code) {
    case TTransportCode::Tcp:
        return OpenTcp();
    case TTransportCode::Serial:
    case TTransportCode::Modem:
        return OpenSerial(code);
    case TTransportCode::Udp:
        return OpenUdp();
    default:
        // Any other code opens nothing and starts no polling; only the transport panel shows
        // "---".
        emit TransportShown("---");
        return false;
    }
}

bool TLinkDriver::OpenTcp() {
    emit TransportShown("TCP");
    const std::string& host = OpenConfig.IpHost.empty() ? OpenConfig.Ip : OpenConfig.IpHost;
    // An empty host or port 0 fails at once. Polling never starts, and the session's transport
    // becomes FailedTcp.
    if (host.empty() || OpenConfig.IpPort == 0) {
        emit StatusShown(Text(7255));
        emit OpenFailed(host.empty() ? QString("no TCP address") : QString("TCP port 0"));
        Session.SetTransportInUse(TTransportCode::FailedTcp);
        return false;
    }
    // Leftover socket state is dropped before connecting. Polling starts while TcpConnecting is
    // still set; the errorOccurred handler later tells a failed open from a lost link.
    Tcp.abort();
    TcpConnecting = true;
    Tcp.connectToHost(QText(host), OpenConfig.IpPort); // completes later: "TCP/IP Connect"
    StartPolling();
    return true;
}

bool TLinkDriver::OpenSerial(TTransportCode code) {
    const bool modem = code == TTransportCode::Modem;
    emit TransportShown(modem ? "MOD" : "COM");
    const std::string& settings = modem ? OpenConfig.Modem : OpenConfig.Com;
    const QString tail = " " + QText(settings);
    // Closes the port, shows the transport's status text followed by the settings string, reports
    // the reason and yields false, so each failure is simply "return fail(...)".
    const auto fail = [&](const QString& reason) {
        SerialPort.Close();
        emit StatusShown(Text(modem ? 7261 : 7254) + tail);
        emit OpenFailed(reason);
        return false;
    };
    try {
        // Modem ports use CTS flow control; cable ports use none.
        SerialPort.SetFlowControl(modem ? TFlowControl::Cts : TFlowControl::None);
        // Every open starts from the link port's own values, so that nothing an earlier open
        // set (the modem's port, say) stands in for what this string leaves out.
        std::string error;
        const auto line = PortLineOf(settings, LinkPortStart, error);
        if (!line)
            return fail("port settings \"" + QText(settings) + "\" not understood: " + QText(error));
        SerialPort.SetLine(*line);
        SerialPort.Open();
        // A device without modem lines (a pseudo-terminal) refuses DTR; there is nothing to raise.
        if (modem && SerialPort.HasModemLines())
            SerialPort.SetDTR(true);
    } catch (const ECommError& error) {
        // Any ECommError while setting up or opening the port takes the same fail path, with
        // message and detail.
        return fail(Described(error));
    }
    emit StatusShown(Text(modem ? 7260 : 7253) + tail);
    StartPolling();
    return true;
}

bool TLinkDriver::BindUdp() {
    if (Udp.state() == QAbstractSocket::BoundState)
        return true;
    // Tries every address family first, then IPv4 only, each time on a port the system picks.
    return Udp.bind(QHostAddress::Any, 0) || Udp.bind(QHostAddress::AnyIPv4, 0);
}

bool TLinkDriver::OpenUdp() {
    // Set before any check, so the UDP answer time-out applies even when this open fails.
    UdpTimeouts = true;
    emit TransportShown("UDP");
    const QString host = QText(OpenConfig.UdpHost);
    QString reason;
    if (!BindUdp()) {
        reason = "cannot bind the UDP endpoint: " + Udp.errorString();
    } else if (!UdpPeer.setAddress(host)) {
        // setAddress takes only a literal address. Any other host is resolved by a blocking
        // lookup, and the first address found is used.
        const QHostInfo info = QHostInfo::fromName(host);
        if (info.addresses().isEmpty())
            reason = "UDP host \"" + host + "\" not found";
        else
            UdpPeer = info.addresses().constFirst();
    }
    // Port 0 replaces any earlier reason, so only one reason is ever reported.
    if (OpenConfig.UdpPort == 0)
        reason = "UDP port 0";
    if (!reason.isEmpty()) {
        emit StatusShown("UDP/IP Error");
        emit OpenFailed(reason);
        return false;
    }
    StartPolling();
    return true;
}

void TLinkDriver::StartPolling() {
    // The session is open before the first tick, which comes after the interval taken from the
    // settings the link was opened with.
    Session.SetOpen(true);
    Timer.start(OpenConfig.EffectiveInterval());
}

void TLinkDriver::CloseLink() {
    // Timer and session are stopped first: no tick then runs during teardown, and Fail does
    // nothing on the now closed session.
    Timer.stop();
    Session.SetOpen(false);
    const TTransportCode code = Session.TransportInUse();
    // Teardown follows the transport the session recorded. UDP falls to default, so the endpoint
    // stays bound for the next open.
    switch (code) {
    case TTransportCode::Tcp:
        TcpConnecting = false;
        if (Tcp.state() != QAbstractSocket::UnconnectedState)
            Tcp.abort();
        break;
    case TTransportCode::Modem:
    case TTransportCode::Serial: {
        // A port that is not enabled has nothing to purge or close.
        if (!SerialPort.Enabled())
            break;
        const QString tail = QText(code == TTransportCode::Modem ? OpenConfig.Modem : OpenConfig.Com);
        try {
            // DTR drops only on modem ports that have the lines. Both buffers are purged before
            // closing, and an error on the way still closes the port.
            if (code == TTransportCode::Modem && SerialPort.HasModemLines())
                SerialPort.SetDTR(false);
            SerialPort.PurgeOut();
            SerialPort.PurgeIn();
            SerialPort.Close();
            emit StatusShown("Close port " + tail);
        } catch (const ECommError&) {
            SerialPort.Close();
            emit StatusShown("Error close " + tail);
        }
        break;
    }
    default:
        break;
    }
    // Whatever the transport did, the session ends as Closed, the panel is cleared and LinkClosed
    // is emitted.
    Session.SetTransportInUse(TTransportCode::Closed);
    emit TransportShown(QString());
    emit LinkClosed();
}

void TLinkDriver::Fail(TLinkFault fault, const QString& reason) {
    // Errors after a close or a failed open show nothing and fail no operation.
    if (!IsOpen())
        return;
    emit StatusShown(Text(LinkFaultText(fault)) + " " + reason);
    Session.Break(fault, reason.toStdString());
}

void TLinkDriver::Guarded(const std::function<void()>& step) {
    // ECommError is caught before std::exception so that its Detail is kept. Any other exception
    // type passes through.
    try {
        step();
    } catch (const ECommError& error) {
        emit LinkError(Described(error));
    } catch (const std::exception& error) {
        emit LinkError(QString::fromStdString(error.what()));
    }
}

void TLinkDriver::PollTick() {
    Guarded([this] { Session.Tick(); });
    // Polled is emitted after every tick, including one whose step threw.
    emit Polled();
}

void TLinkDriver::AnswerHandled() {
    // The next request goes as soon as the event that brought this answer has been handled;
    // not from inside it, where a serial write could let more received bytes in.
    if (PromptQueued)
        return;
    // Several answers handled in one event turn queue a single Prompt. The flag is cleared before
    // Prompt runs, so the answer that Prompt brings can queue the next one.
    PromptQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            PromptQueued = false;
            Guarded([this] { Session.Prompt(); });
        },
        Qt::QueuedConnection);
}

void TLinkDriver::ReadTcp() {
    // TCP is a byte stream: one readyRead may hold part of an answer, or more than one.
    const QByteArray bytes = Tcp.readAll();
    Guarded([&] { Session.TcpBytes(BytesOf(bytes)); });
}

void TLinkDriver::ReadUdp() {
    // Drains every pending datagram per signal, handing each on separately so datagram boundaries
    // are kept.
    while (Udp.hasPendingDatagrams()) {
        const QByteArray bytes = Udp.receiveDatagram().data();
        Guarded([&] { Session.UdpDatagram(BytesOf(bytes)); });
    }
}

bool TLinkDriver::TcpActive() const {
    return Tcp.state() != QAbstractSocket::UnconnectedState;
}

void TLinkDriver::WriteTcp(ConstBytes payload) {
    // Written while the connection is still being made, the bytes wait in the socket's
    // buffer and go as soon as it is up.
    if (Tcp.write(reinterpret_cast<const char*>(payload.data()), static_cast<qint64>(payload.size())) < 0)
        Fail(TLinkFault::Lost, Tcp.errorString());
}

void TLinkDriver::WriteUdp(ConstBytes datagram) {
    const QByteArray bytes(reinterpret_cast<const char*>(datagram.data()), static_cast<qsizetype>(datagram.size()));
    // UDP has no connection to lose: a datagram the system will not send (no route to the
    // peer) means the exchange cannot be reached.
    if (Udp.writeDatagram(bytes, UdpPeer, OpenConfig.UdpPort) < 0)
        Fail(TLinkFault::Unreachable, Udp.errorString());
}

bool TLinkDriver::SerialOpen() const {
    return SerialPort.Enabled();
}

std::int32_t TLinkDriver::SerialBaudRate() const {
    // 0 when no port is open.
    return SerialPort.Enabled() ? SerialPort.BaudRate() : 0;
}

void TLinkDriver::WriteSerial(std::uint8_t sequence, ConstBytes payload) {
    SerialPort.WritePacket(sequence, payload);
}

void TLinkDriver::Trace(const std::string& line) {
    // The file is opened and appended for each line, and closed when file goes out of scope, so
    // every line reaches the file before Trace returns.
    QFile file(QText(OpenConfig.TraceFile));
    const QByteArray text = QByteArray::fromStdString(line) + "\r\n";
    if (file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(text) == text.size()) {
        // A successful line clears the flag, so the next failure is reported again.
        TraceFailed = false;
        return;
    }
    if (!TraceFailed) // once, not for every line
        emit LinkError("Cannot write the trace file " + file.fileName() + ": " + file.errorString());
    TraceFailed = true;
}

} // namespace zelvo
