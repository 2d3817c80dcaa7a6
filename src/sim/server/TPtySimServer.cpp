/*
 * Opens a pseudo-terminal and keeps its terminal side open in raw mode. Client bytes are read from
 * the master side and go into the frame receiver, either directly or through the modem model. Each
 * decoded packet becomes a request; the exchange plans the answer and its faults, and the answer
 * is built as a serial frame. Every outgoing piece passes through the ordered delay queue into one
 * output buffer. Flush writes that buffer as far as the non-blocking master accepts, and the write
 * notifier resumes it later.
 */
#include "server/TPtySimServer.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "link/FrameWriter.h"
#include "link/LinkConstants.h"
#include "server/TSimExchange.h"

namespace zelvo::sim {

namespace {
// Line noise as the exchange's own line would produce it: none of it a start byte.
constexpr char Noise[] = {'\x55', '\x0D', '\xAA'};
} // namespace

TPtySimServer::TPtySimServer(TSimExchange& exchange, QObject* parent) : QObject(parent), Exchange(exchange) {
    Receiver.SetMaxPacketSize(Frame::MaxPacketSizeLimit);
    // Packets with a count below one are ignored; otherwise the first byte is the sequence byte
    // and the rest is the request payload.
    Receiver.OnRxPacket = [this](std::uint16_t count, ConstBytes data) {
        if (count >= 1)
            Request(data[0], data.subspan(1));
    };
}

TPtySimServer::~TPtySimServer() {
    // The notifiers are released before the descriptors they watch are closed.
    Readable.reset();
    Writable.reset();
    if (Terminal >= 0)
        ::close(Terminal);
    if (Master >= 0)
        ::close(Master);
}

void TPtySimServer::SetModem(const TModemSetup& setup) {
    Modem = std::make_unique<TModemModel>(setup);
    // Every 20 ms the modem model may produce text on its own, which goes to the program with no
    // delay.
    ModemTimer.setInterval(20);
    connect(&ModemTimer, &QTimer::timeout, this, &TPtySimServer::ModemTick);
    ModemTimer.start();
}

void TPtySimServer::ModemTick() {
    const std::string text = Modem->Tick();
    if (!text.empty())
        Queue(QByteArray::fromStdString(text), 0);
}

bool TPtySimServer::Open() {
    const auto failed = [this](const char* step) {
        Problem = QString("%1: %2").arg(step, std::strerror(errno));
        return false;
    };
    Master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (Master < 0)
        return failed("posix_openpt");
    if (::grantpt(Master) != 0 || ::unlockpt(Master) != 0)
        return failed("grantpt/unlockpt");
    const char* name = ::ptsname(Master);
    if (!name)
        return failed("ptsname");
    Path = QString::fromLocal8Bit(name);
    Terminal = ::open(name, O_RDWR | O_NOCTTY);
    if (Terminal < 0)
        return failed("open terminal");
    termios raw{};
    if (::tcgetattr(Terminal, &raw) != 0)
        return failed("tcgetattr");
    ::cfmakeraw(&raw);
    if (::tcsetattr(Terminal, TCSANOW, &raw) != 0)
        return failed("tcsetattr");
    // Non-blocking I/O lets Receive loop until a read returns nothing more, and lets Flush stop
    // when the terminal's queue is full instead of stalling the event loop.
    if (::fcntl(Master, F_SETFL, ::fcntl(Master, F_GETFL) | O_NONBLOCK) != 0)
        return failed("fcntl");
    Readable = std::make_unique<QSocketNotifier>(Master, QSocketNotifier::Read);
    connect(Readable.get(), &QSocketNotifier::activated, this, &TPtySimServer::Receive);
    Writable = std::make_unique<QSocketNotifier>(Master, QSocketNotifier::Write);
    // The write notifier stays off until Flush leaves bytes behind; it only matters while output
    // is pending.
    Writable->setEnabled(false);
    connect(Writable.get(), &QSocketNotifier::activated, this, &TPtySimServer::Flush);
    return true;
}

void TPtySimServer::Receive() {
    std::uint8_t buffer[4096];
    for (;;) {
        const ssize_t count = ::read(Master, buffer, sizeof buffer);
        if (count <= 0)
            return; // EAGAIN: all read
        const ConstBytes received(buffer, static_cast<std::size_t>(count));
        if (!Modem) {
            Receiver.Feed(received);
            continue;
        }
        // Through the modem: its own text back to the program, the rest to the exchange.
        const TModemModel::TStep step = Modem->Receive(received);
        if (!step.ToProgram.empty())
            Queue(QByteArray::fromStdString(step.ToProgram), 0);
        if (!step.ToExchange.empty())
            Receiver.Feed(step.ToExchange);
    }
}

void TPtySimServer::Request(std::uint8_t sequence, ConstBytes payload) {
    // The previous sequence byte is kept for the stale fault, which answers with it instead of the
    // current one.
    const std::uint8_t previous = LastSequence;
    LastSequence = sequence;
    const TPlannedAnswer answer = Exchange.Answer(payload, "pty");
    // No payload means a dropped answer or a silent exchange: nothing is sent and no other fault
    // is carried out.
    if (!answer.Payload)
        return;
    const int delay = Exchange.Faults().DelayMs;
    if (answer.Faults.Nak) {
        Queue(QByteArray(1, static_cast<char>(Frame::RepeatRequest)), delay);
        return;
    }
    const std::uint8_t answered = answer.Faults.Stale ? previous : sequence;
    std::uint32_t crc = FrameCrc(answered, *answer.Payload);
    // Flipping one bit makes the CRC wrong while the frame keeps its length and shape.
    if (answer.Faults.CorruptCrc)
        crc ^= 0x00000100u;
    std::vector<std::uint8_t> frame;
    AppendSerialFrame(frame, answered, *answer.Payload, crc);
    QByteArray bytes;
    if (answer.Faults.Noise)
        bytes.append(Noise, sizeof Noise);
    bytes.append(reinterpret_cast<const char*>(frame.data()), static_cast<qsizetype>(frame.size()));
    const int split = Exchange.Faults().SplitMs;
    // With SplitMs 0 and a 10-byte answer, 5 bytes go after the delay and 5 bytes go 1 ms later,
    // because the gap is at least 1 ms; a single byte is never split.
    if (split >= 0 && bytes.size() > 1) {
        const qsizetype half = bytes.size() / 2;
        Queue(bytes.left(half), delay);
        Queue(bytes.mid(half), delay + std::max(split, 1));
    } else {
        Queue(bytes, delay);
    }
}

void TPtySimServer::Queue(const QByteArray& bytes, int delayMs) {
    Writes.Post(delayMs, [this, bytes] {
        Outgoing.append(bytes);
        Flush();
    });
}

void TPtySimServer::Flush() {
    while (!Outgoing.isEmpty()) {
        const ssize_t written = ::write(Master, Outgoing.constData(), static_cast<std::size_t>(Outgoing.size()));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            break; // the terminal's queue is full: wait until it takes more
        }
        Outgoing.remove(0, written);
    }
    Writable->setEnabled(!Outgoing.isEmpty());
}

} // namespace zelvo::sim
