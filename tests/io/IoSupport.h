// Helpers of the io tests: a pseudo-terminal pair, a running zelvo-sim, waiting on the event
// loop, and a link rig (driver, host, runner and recording view) with short time-outs.
#pragma once

#include <QProcess>
#include <QString>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "link/TEventLoopRunner.h"
#include "link/TLinkDriver.h"
#include "link/TLinkHost.h"
#include "support/TRecordingView.h"
#include "text/TNLS.h"

namespace zelvo::test {

using ByteVector = std::vector<std::uint8_t>;

// Spins the event loop until the condition holds or the limit passes; whether it holds.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(10));
// Spins the event loop for a while.
void Spin(std::chrono::milliseconds time);

// A pseudo-terminal: the test holds the master side, the code under test opens Path.
class TPtyPair {
public:
    TPtyPair();
    ~TPtyPair();
    TPtyPair(const TPtyPair&) = delete;
    TPtyPair& operator=(const TPtyPair&) = delete;

    void Write(const ByteVector& bytes) const;
    // What has arrived so far, without waiting.
    ByteVector ReadAvailable() const;
    // Waits until at least count bytes have arrived (spinning the event loop meanwhile).
    ByteVector ReadAtLeast(std::size_t count) const;

    std::string Path;

private:
    int Master = -1;
    int Terminal = -1; // held open so the master never sees the terminal side closed
};

// zelvo-sim started with the given options, stopped with SIGTERM when the object goes.
class TSimProcess {
public:
    explicit TSimProcess(const QStringList& arguments);
    ~TSimProcess();
    bool Ready() const { return IsReady; }
    quint16 TcpPort() const { return Tcp; }
    quint16 UdpPort() const { return Udp; }
    std::string PtyPath() const { return Pty; }
    // Stops it; its exit code (0 for a clean stop).
    int Stop();
    QString Errors();

private:
    QProcess Process;
    bool IsReady = false;
    quint16 Tcp = 0;
    quint16 Udp = 0;
    std::string Pty;
};

// A TCP port on the loopback that refuses every connection, for the whole run.
quint16 DeadTcpPort();

// Texts "T<id>", as the core tests use them.
const TNLS& TestTexts();

// Link settings for tests: 2 ms ticks, short time-outs.
TLinkSettings QuickSettings();

struct TLinkRig {
    explicit TLinkRig(const TLinkSettings& settings = QuickSettings());

    TLinkDriver Driver;
    TLinkHost Host;
    std::shared_ptr<TRecordingView> View;
    TEventLoopRunner Runner;
    std::vector<QString> Status;     // the link message panel, in order
    std::vector<QString> Transports; // the transport panel, in order
    std::vector<QString> Errors;
    std::vector<QString> OpenFailures;
};

} // namespace zelvo::test
