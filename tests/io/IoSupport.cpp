/*
 * Fixtures shared by the io tests. WaitFor checks a condition while running the Qt event loop, so
 * code under test that works through signals and timers moves on; Spin and ReadAtLeast are built
 * on it. TPtyPair opens a raw pseudo-terminal, with the master side held by the test. TSimProcess
 * starts the simulator and keeps the ports it prints before its ready line. TLinkRig wires a link
 * driver, host and event-loop runner, and records the driver's signals in vectors that the tests
 * inspect.
 */
#include "IoSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace zelvo::test {

// The condition is checked first, so one already true returns without running events. Each failed
// round runs events for at most 5 ms and then sleeps 200 µs before checking again.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > limit.count())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
    }
    return true;
}

void Spin(std::chrono::milliseconds time) {
    // The condition never holds, so this always runs the event loop until the time has passed.
    WaitFor([] { return false; }, time);
}

TPtyPair::TPtyPair() {
    // O_NOCTTY on both sides keeps the pseudo-terminal from becoming the test process's
    // controlling terminal.
    Master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (Master < 0 || ::grantpt(Master) != 0 || ::unlockpt(Master) != 0)
        throw std::runtime_error("no pseudo-terminal");
    Path = ::ptsname(Master);
    Terminal = ::open(Path.c_str(), O_RDWR | O_NOCTTY);
    termios raw{};
    if (Terminal < 0 || ::tcgetattr(Terminal, &raw) != 0)
        throw std::runtime_error("cannot open " + Path);
    ::cfmakeraw(&raw);
    ::tcsetattr(Terminal, TCSANOW, &raw);
    ::fcntl(Master, F_SETFL, ::fcntl(Master, F_GETFL) | O_NONBLOCK);
}

TPtyPair::~TPtyPair() {
    ::close(Terminal);
    ::close(Master);
}

// Loops over partial writes. EAGAIN and EINTR only retry, so the call returns once every byte is
// written and throws on any other error.
void TPtyPair::Write(const ByteVector& bytes) const {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(Master, bytes.data() + done, bytes.size() - done);
        if (written > 0)
            done += static_cast<std::size_t>(written);
        else if (errno != EAGAIN && errno != EINTR)
            throw std::runtime_error("pseudo-terminal write failed");
    }
}

// Reads until read returns 0 or less, which on the non-blocking master includes "nothing more
// yet".
ByteVector TPtyPair::ReadAvailable() const {
    ByteVector bytes;
    std::uint8_t buffer[1024];
    for (;;) {
        const ssize_t count = ::read(Master, buffer, sizeof buffer);
        if (count <= 0)
            return bytes;
        bytes.insert(bytes.end(), buffer, buffer + count);
    }
}

// May return more than count. It returns fewer when WaitFor's default 10 s limit passes, which the
// caller's comparison then reports.
ByteVector TPtyPair::ReadAtLeast(std::size_t count) const {
    ByteVector bytes;
    WaitFor([&] {
        const ByteVector more = ReadAvailable();
        bytes.insert(bytes.end(), more.begin(), more.end());
        return bytes.size() >= count;
    });
    return bytes;
}

// Works as the end-to-end TSim does, but with 10 s limits. It keeps only the port numbers and
// drops the hosts.
TSimProcess::TSimProcess(const QStringList& arguments) {
    Process.setProgram(ZELVO_SIM_PROGRAM);
    Process.setArguments(arguments);
    Process.start();
    if (!Process.waitForStarted(10000))
        return;
    QByteArray output;
    while (!output.contains("ready\n")) {
        if (!Process.waitForReadyRead(10000))
            return;
        output += Process.readAllStandardOutput();
    }
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 3 && words[0] == "tcp")
            Tcp = static_cast<quint16>(words[2].toUInt());
        else if (words.size() == 3 && words[0] == "udp")
            Udp = static_cast<quint16>(words[2].toUInt());
        else if (words.size() == 2 && words[0] == "pty")
            Pty = words[1].toStdString();
    }
    IsReady = true;
}

TSimProcess::~TSimProcess() {
    Stop();
}

int TSimProcess::Stop() {
    if (Process.state() == QProcess::NotRunning)
        return Process.exitStatus() == QProcess::NormalExit ? Process.exitCode() : -1;
    Process.terminate();
    if (!Process.waitForFinished(10000)) {
        Process.kill();
        Process.waitForFinished(10000);
        return -1;
    }
    return Process.exitStatus() == QProcess::NormalExit ? Process.exitCode() : -1;
}

QString TSimProcess::Errors() {
    return QString::fromLocal8Bit(Process.readAllStandardError());
}

// A port bound but never listening: connecting is refused, and since the port stays taken
// for the whole run, no other test's server can be given it meanwhile.
quint16 DeadTcpPort() {
    // Made once per run. Binding to port 0 lets the system pick a free loopback port, and the
    // socket is never listened on or closed. If creating or binding it fails, the function returns
    // 0.
    static const int socket = [] {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ? fd : -1;
    }();
    sockaddr_in bound{};
    socklen_t size = sizeof bound;
    if (socket < 0 || ::getsockname(socket, reinterpret_cast<sockaddr*>(&bound), &size) != 0)
        return 0;
    return ntohs(bound.sin_port);
}

const TNLS& TestTexts() {
    static const TNLS texts = [] {
        TNLS store;
        // Text ids 0 to 9999 map to "T<id>" and common texts to "C<id>", so tests can expect
        // strings such as "T7255" for text 7255.
        for (int id = 0; id < 10000; ++id) {
            store.SetText(id, "T" + std::to_string(id));
            store.SetCommonText(id, "C" + std::to_string(id));
        }
        return store;
    }();
    return texts;
}

TLinkSettings QuickSettings() {
    TLinkSettings settings;
    settings.Interval = 2;
    settings.TimeOut = 60;
    settings.TimeOutUdp = 60;
    settings.TimeOutSaveProg = 200;
    settings.MaxError = 3;
    settings.Ip = "127.0.0.1";
    settings.UdpHost = "127.0.0.1";
    return settings;
}

// Members start in declaration order, so Driver exists before Host and Runner take it. The
// runner's view factory stores each new view in View, which lets a test look at the last dialog
// after the runner has closed it.
TLinkRig::TLinkRig(const TLinkSettings& settings)
    : Driver(TestTexts()), Host(Driver, TestTexts()), Runner(Driver, Host, [this] {
          View = std::make_shared<TRecordingView>();
          return View;
      }) {
    Driver.SetSettings(settings);
    // A closing delay of 0 lets each dialog close at once.
    Runner.ClosingDelay = 0;
    QObject::connect(&Driver, &TLinkDriver::StatusShown, [this](const QString& text) { Status.push_back(text); });
    QObject::connect(&Driver, &TLinkDriver::TransportShown,
                     [this](const QString& text) { Transports.push_back(text); });
    QObject::connect(&Driver, &TLinkDriver::LinkError, [this](const QString& text) { Errors.push_back(text); });
    QObject::connect(&Driver, &TLinkDriver::OpenFailed, [this](const QString& text) { OpenFailures.push_back(text); });
}

} // namespace zelvo::test
