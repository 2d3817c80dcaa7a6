// The link driver on real transports in this process: a loopback TCP server, a UDP socket
// and a pseudo-terminal standing in for the exchange.
#include <gtest/gtest.h>

#include <QFile>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>

#include "IoSupport.h"
#include "config/TData.h"
#include "engine/TTransferEngine.h"
#include "engine/TransferOperations.h"
#include "link/FrameWriter.h"
#include "link/TUdpReassembly.h"

namespace zelvo {
namespace {

using test::ByteVector;
using test::TLinkRig;
using test::TPtyPair;

// Conversions between Qt byte arrays and the tests' byte vectors.
ByteVector BytesOf(const QByteArray& bytes) {
    return {bytes.begin(), bytes.end()};
}
QByteArray QBytes(const ByteVector& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

// The answer to the identification request: status, then the capacity header.
const ByteVector Identity{0x00, 0x02, 0x20, 0x08, 0x02, 0x04, 0x00, 0x00};

// An image being identified, polled by the rig's driver.
struct TIdentifying {
    // The image is registered as the driver's source and main image before any OpenLink, and the
    // engine is started on the identification steps only, so the driver's first request is the
    // identification.
    explicit TIdentifying(TLinkRig& rig) : Data(TImageVariant::Full, rig.Host) {
        rig.Driver.SetImageSource([this] { return &Data; });
        rig.Driver.SetMainImage(&Data);
        Data.Engine().AnswerTimeout = 1000; // no repetitions while the test looks
        Data.Engine().Start(0, Sequence::IdentifyFirst, Sequence::IdentifyEnd);
    }
    // Compares the identity table's third byte with 0x08, which is Identity[3].
    bool Identified() { return Data.Table(TTableId::ExchangeIdentity)[2] == 0x08; }
    TData Data;
};

TEST(LinkDriver, TcpCarriesBarePayloadsAndAnAnswerSplitOverTwoReadsGoesOnWhole) {
    QTcpServer exchange;
    ASSERT_TRUE(exchange.listen(QHostAddress::LocalHost));
    TLinkSettings settings = test::QuickSettings();
    settings.IpPort = exchange.serverPort();
    // Both halves of the answer come well within one tick, so the driver has to join them itself.
    settings.Interval = 200; // the two pieces of the answer come well within one tick
    TLinkRig rig(settings);
    TIdentifying image(rig);
    ASSERT_TRUE(rig.Driver.OpenLink(TTransportCode::Tcp));
    ASSERT_TRUE(test::WaitFor([&] { return exchange.hasPendingConnections(); }));
    QTcpSocket* socket = exchange.nextPendingConnection();
    QByteArray received;
    QObject::connect(socket, &QTcpSocket::readyRead, [&] { received += socket->readAll(); });

    ASSERT_TRUE(test::WaitFor([&] { return received.size() >= 1; }));
    EXPECT_EQ(BytesOf(received), ByteVector{0x02}); // no frame, no sequence byte
    // Sends only the first 3 of the 8 bytes of Identity.
    socket->write(QBytes(ByteVector(Identity.begin(), Identity.begin() + 3)));
    socket->flush();
    test::Spin(std::chrono::milliseconds(20));
    EXPECT_FALSE(image.Identified()); // shorter than an identification: it waits for the rest
    received.clear();
    socket->write(QBytes(ByteVector(Identity.begin() + 3, Identity.end())));
    ASSERT_TRUE(test::WaitFor([&] { return received.size() >= 3; }));
    EXPECT_TRUE(image.Identified());
    EXPECT_EQ(BytesOf(received), (ByteVector{0x00, 0x00, 0x00})); // the next request: global settings

    // An error status has no fixed length: it goes on once the line has been quiet for a few ticks.
    socket->write(QBytes(ByteVector{0x05}));
    // AnswerSeen shows the lone status byte was passed on to the engine.
    ASSERT_TRUE(test::WaitFor([&] { return image.Data.Engine().AnswerSeen; }));
    EXPECT_EQ(rig.Transports, std::vector<QString>{"TCP"});
    EXPECT_EQ(rig.Status, std::vector<QString>{"TCP/IP Connect"});

    rig.Driver.CloseLink();
    EXPECT_EQ(rig.Driver.TransportInUse(), TTransportCode::Closed);
    EXPECT_EQ(rig.Transports.back(), "");
    EXPECT_EQ(rig.Status.back(), "TCP/IP Disconnect");
}

// A port on this machine that nobody listens on any more.
quint16 DeadPort() {
    return test::DeadTcpPort();
}

TEST(LinkDriver, TcpRefusedOrWithoutAddress) {
    TLinkSettings settings = test::QuickSettings();
    settings.Ip.clear();
    TLinkRig rig(settings);
    // Without an address the open fails at once with text 7255, and the transport reads FailedTcp.
    EXPECT_FALSE(rig.Driver.OpenLink(TTransportCode::Tcp));
    EXPECT_EQ(rig.Status, std::vector<QString>{"T7255"});
    EXPECT_EQ(rig.Driver.TransportInUse(), TTransportCode::FailedTcp);

    settings = test::QuickSettings();
    // The port is bound but never listened on, so the connection is refused.
    settings.IpPort = DeadPort();
    ASSERT_NE(settings.IpPort, 0);
    rig.Driver.SetSettings(settings);
    ASSERT_TRUE(rig.Driver.OpenLink(TTransportCode::Tcp)); // the connection completes, or not, later
    // Waits for a later status to replace the text of the failed open.
    ASSERT_TRUE(test::WaitFor([&] { return rig.Status.back() != "T7255"; }));
    // The status line says why in words, as the socket reported it.
    EXPECT_EQ(rig.Status.back(), "T9720 Connection refused");
    // The connection is made after the open returned; its failure says why, once.
    ASSERT_EQ(rig.OpenFailures.size(), 2u); // the first for the open without an address
    // The first failure recorded came from the open without an address, so the refused connection
    // is the second.
    EXPECT_TRUE(rig.OpenFailures[1].startsWith("cannot connect to 127.0.0.1:" + QString::number(settings.IpPort)))
        << rig.OpenFailures[1].toStdString();
}

TEST(LinkDriver, AReadFromAnExchangeThatCannotBeReachedFailsAtOnceWithTheReason) {
    TLinkSettings settings = test::QuickSettings();
    settings.TimeOut = 10'000; // a time-out would outlast the test's patience
    struct TCase {
        const char* Name;
        std::string Host;
        quint16 Port;
        QString Reason; // empty: the resolver's words vary with the machine
    };
    const TCase cases[] = {
        {"refused", "127.0.0.1", DeadPort(), "Connection refused"},
        // Names under .invalid never resolve.
        {"no such host", "zelvo-exchange.invalid", 1234, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        settings.Ip = c.Host;
        settings.IpPort = c.Port;
        TLinkRig rig(settings);
        TData data(TImageVariant::Full, rig.Host);
        ASSERT_TRUE(rig.Driver.OpenLink(TTransportCode::Tcp));
        EXPECT_FALSE(ReadConfiguration(data, rig.Runner));
        const TTransferEngine& engine = data.Engine();
        EXPECT_EQ(engine.State, EngineState::Failed);
        // No retries: the connection failure ends the read at once.
        EXPECT_EQ(engine.Retries, 0); // it did not wait for a time-out, let alone repeat
        EXPECT_EQ(rig.View->First, "T9720");
        EXPECT_FALSE(rig.View->Second.empty());
        if (!c.Reason.isEmpty()) {
            EXPECT_EQ(rig.View->Second, c.Reason.toStdString());
        }
        EXPECT_EQ(rig.View->Closed, TModalResult::Cancel);
        EXPECT_EQ(rig.Status.back(), "T9720 " + QString::fromStdString(rig.View->Second));
        // At most the first request, held while the socket was connecting.
        EXPECT_LE(rig.Driver.RequestsSent(), 1); // the first request, held while the socket connected
    }
}

TEST(LinkDriver, UdpCarriesFramesWithTheSequenceCounterAndGathersSplitAnswers) {
    QUdpSocket exchange;
    ASSERT_TRUE(exchange.bind(QHostAddress::LocalHost, 0));
    TLinkSettings settings = test::QuickSettings();
    settings.UdpPort = exchange.localPort();
    TLinkRig rig(settings);
    TIdentifying image(rig);
    ASSERT_TRUE(rig.Driver.OpenLink(TTransportCode::Udp));
    // A UDP link takes its answer time-out from the UDP settings.
    EXPECT_EQ(rig.Driver.Timeouts().Answer, settings.UdpAnswerTicks());

    ASSERT_TRUE(test::WaitFor([&] { return exchange.hasPendingDatagrams(); }));
    const QNetworkDatagram request = exchange.receiveDatagram();
    // The first request carries sequence byte 0x01, and the next one below carries 0x02.
    EXPECT_EQ(BytesOf(request.data()), BuildUdpFrame(0x01, ByteVector{0x02}));
    const QByteArray answer = QBytes(BuildUdpFrame(0x01, Identity));
    // The answer frame arrives in two datagrams, the first 5 bytes and then the rest, and the
    // driver must gather them before the engine sees it.
    exchange.writeDatagram(answer.left(5), request.senderAddress(), static_cast<quint16>(request.senderPort()));
    test::Spin(std::chrono::milliseconds(20));
    EXPECT_FALSE(image.Identified());
    exchange.writeDatagram(answer.mid(5), request.senderAddress(), static_cast<quint16>(request.senderPort()));
    ASSERT_TRUE(test::WaitFor([&] { return exchange.hasPendingDatagrams(); }));
    EXPECT_TRUE(image.Identified());
    EXPECT_EQ(BytesOf(exchange.receiveDatagram().data()), BuildUdpFrame(0x02, ByteVector{0x00, 0x00, 0x00}));
}

TEST(LinkDriver, SerialCableCarriesFramesAndWritesTheTrace) {
    TPtyPair pty;
    QTemporaryDir folder;
    TLinkSettings settings = test::QuickSettings();
    settings.Com = pty.Path + ":57600,N,8,1";
    settings.ComTrace = true;
    settings.TraceFile = folder.filePath("C.trc").toStdString();
    TLinkRig rig(settings);
    TIdentifying image(rig);
    ASSERT_TRUE(rig.Driver.OpenLink(TTransportCode::Serial));
    EXPECT_EQ(rig.Transports, std::vector<QString>{"COM"});
    EXPECT_EQ(rig.Status, std::vector<QString>{"T7253 " + QString::fromStdString(settings.Com)});

    const ByteVector request = BuildSerialFrame(0x01, ByteVector{0x02});
    EXPECT_EQ(pty.ReadAtLeast(request.size()), request);
    // The sequence byte 0x00 does not match the pending request 0x01, so the frame is dropped.
    pty.Write(BuildSerialFrame(0x00, Identity)); // an answer to some earlier request: ignored
    test::Spin(std::chrono::milliseconds(20));
    EXPECT_FALSE(image.Identified());
    pty.Write(BuildSerialFrame(0x01, Identity));
    const ByteVector next = BuildSerialFrame(0x02, ByteVector{0x00, 0x00, 0x00});
    EXPECT_EQ(pty.ReadAtLeast(next.size()), next);
    EXPECT_TRUE(image.Identified());

    rig.Driver.CloseLink();
    EXPECT_EQ(rig.Status.back(), "Close port " + QString::fromStdString(settings.Com));
    QFile trace(folder.filePath("C.trc"));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    // The trace holds one CRLF-ended hex line per frame, "Out:" for sent and "Inp:" for received,
    // including the ignored answer.
    EXPECT_EQ(trace.readAll(), "Out:0102\r\nInp:00000220\r\nInp:01000220\r\nOut:02000000\r\n");
}

TEST(LinkDriver, ModemPortOnAPseudoTerminalOpensWithoutTouchingDtr) {
    TPtyPair pty;
    TLinkSettings settings = test::QuickSettings();
    settings.Modem = pty.Path + ":38400,N,8,1";
    TLinkRig rig(settings);
    ASSERT_TRUE(rig.Driver.OpenLink(TTransportCode::Modem));
    EXPECT_EQ(rig.Transports, std::vector<QString>{"MOD"});
    EXPECT_EQ(rig.Status.back(), "T7260 " + QString::fromStdString(settings.Modem));
    // A modem link uses CTS flow control.
    EXPECT_EQ(rig.Driver.Port().FlowControl(), TFlowControl::Cts);
    rig.Driver.CloseLink();
    EXPECT_EQ(rig.Status.back(), "Close port " + QString::fromStdString(settings.Modem));
    EXPECT_TRUE(rig.Errors.empty());
}

TEST(LinkDriver, EverySerialOpenStartsFromTheLinkPortsOwnValues) {
    TPtyPair modem;
    TPtyPair cable;
    TLinkSettings settings = test::QuickSettings();
    settings.Modem = modem.Path + ":38400,N,8,1";
    settings.Com = cable.Path + ":31250,N,8,1"; // a rate no port takes
    TLinkRig rig(settings);
    // Before any open the port holds LinkPortStart.
    EXPECT_EQ(rig.Driver.Port().Line(), LinkPortStart);
    ASSERT_TRUE(rig.Driver.OpenLink(TTransportCode::Modem));
    EXPECT_EQ(rig.Driver.Port().BaudRate(), 38400);
    rig.Driver.CloseLink();

    // The modem's rate does not carry over: the cable falls back to the port's own 57600.
    ASSERT_TRUE(rig.Driver.OpenLink(TTransportCode::Serial));
    EXPECT_EQ(rig.Driver.Port().Line(), (TPortLine{cable.Path, 57600, TParity::None, 8, TStopBits::One}));
    EXPECT_EQ(rig.Status.back(), "T7253 " + QString::fromStdString(settings.Com));
    rig.Driver.CloseLink();
    EXPECT_TRUE(rig.Errors.empty());
}

TEST(LinkDriver, SerialPortThatCannotBeOpenedLeavesTheLinkClosed) {
    QTemporaryDir folder;
    QFile plain(folder.filePath("not-a-port"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    struct Case {
        std::string Com;
        std::string Reason;
    };
    const std::vector<Case> cases = {
        {"/dev/zelvo-no-such-port:19200,N,8,1", "Error accessing specified device (Error: 2)"},
        {plain.fileName().toStdString() + ":19200,N,8,1", "Invalid device handle, access denied"},
        {"COM2:fast,N,8,1", "not understood"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Com);
        TLinkSettings settings = test::QuickSettings();
        settings.Com = c.Com;
        TLinkRig rig(settings);
        EXPECT_FALSE(rig.Driver.OpenLink(TTransportCode::Serial));
        EXPECT_FALSE(rig.Driver.IsOpen());
        // A failed serial open shows text 7254 with the settings string, and records exactly one
        // failure naming the reason.
        EXPECT_EQ(rig.Status, std::vector<QString>{"T7254 " + QString::fromStdString(c.Com)});
        ASSERT_EQ(rig.OpenFailures.size(), 1u);
        EXPECT_TRUE(rig.OpenFailures[0].contains(QString::fromStdString(c.Reason)))
            << rig.OpenFailures[0].toStdString();
    }
}

TEST(LinkDriver, ClosingALinkNeverOpenedOnlyResetsTheTransport) {
    TLinkRig rig;
    rig.Driver.CloseLink();
    EXPECT_EQ(rig.Driver.TransportInUse(), TTransportCode::Closed);
    EXPECT_EQ(rig.Transports, std::vector<QString>{""});
    EXPECT_TRUE(rig.Status.empty());
    // 7 is no transport code the driver handles, so the open fails and the transport panel shows
    // "---".
    EXPECT_FALSE(rig.Driver.OpenLink(static_cast<TTransportCode>(7)));
    EXPECT_EQ(rig.Transports.back(), "---");
}

TEST(EventLoopRunner, DialogClosesWithCancelWhenTheLinkIsNotOpenOrCloses) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    TLinkSettings settings = test::QuickSettings();
    settings.IpPort = silent.serverPort();
    settings.TimeOut = 10'000;
    TLinkRig rig(settings);
    TData data(TImageVariant::Full, rig.Host);
    // With no link open, the read ends at once and the runner closes its dialog with Cancel.
    EXPECT_FALSE(ReadConfiguration(data, rig.Runner));
    EXPECT_EQ(rig.View->Closed, TModalResult::Cancel);

    ASSERT_TRUE(rig.Driver.OpenLink(TTransportCode::Tcp));
    // Closes the link 50 ms into the read, while the engine is still waiting for an answer.
    QTimer::singleShot(50, [&] { rig.Driver.CloseLink(); });
    EXPECT_FALSE(ReadConfiguration(data, rig.Runner));
    EXPECT_EQ(rig.View->Closed, TModalResult::Cancel);
    EXPECT_EQ(data.Engine().State, EngineState::Waiting); // stopped while waiting for its answer
    EXPECT_FALSE(rig.Driver.ImageSource());               // the link serves no image again
    EXPECT_EQ(rig.Host.View(), nullptr);
}

TEST(LinkDriver, TraceFileThatCannotBeWrittenIsReportedOnce) {
    TPtyPair pty;
    TLinkSettings settings = test::QuickSettings();
    settings.Com = pty.Path + ":19200,N,8,1";
    settings.ComTrace = true;
    settings.TraceFile = "/dev/zelvo-no-such-folder/C.trc";
    TLinkRig rig(settings);
    TIdentifying image(rig);
    // A 1 ms answer time-out makes the engine repeat its request again and again, so the trace is
    // written many times.
    image.Data.Engine().AnswerTimeout = 1;
    ASSERT_TRUE(rig.Driver.OpenLink(TTransportCode::Serial));
    ASSERT_TRUE(test::WaitFor([&] { return pty.ReadAvailable().size() > 0 && image.Data.Engine().Retries > 0; }));
    test::Spin(std::chrono::milliseconds(20));
    // Many failed trace writes still give a single link error.
    EXPECT_EQ(rig.Errors.size(), 1u);
}

} // namespace
} // namespace zelvo
