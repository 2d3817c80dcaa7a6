// Prints what a whole configuration read costs over the link: requests sent, wall time, and
// the wall time per request measured in poll intervals. Each request follows the answer to
// the one before at once, so the ratio stays far below one interval per request.
// Reads a full exchange (56 internal lines, every module slot filled) from zelvo-sim over TCP
// and UDP on the loopback interface.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>

#include "BenchSimulator.h"
#include "config/TData.h"
#include "engine/TransferOperations.h"
#include "link/TConsoleView.h"
#include "link/TEventLoopRunner.h"
#include "link/TLinkDriver.h"
#include "link/TLinkHost.h"
#include "text/TNLS.h"

using namespace zelvo;

namespace {

bool Measure(const char* name, TTransportCode code, const TEndpoints& endpoints) {
    TBenchLink link(endpoints);
    if (!link.Open(name, code))
        return false;
    TData data(TImageVariant::Full, link.Host);
    QElapsedTimer clock;
    clock.start();
    const bool read = ReadConfiguration(data, link.Runner);
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    link.Driver.CloseLink();
    if (!read) {
        std::fprintf(stderr, "%s: the read failed\n", name);
        return false;
    }
    const long requests = link.Driver.RequestsSent();
    const double ticks = static_cast<double>(requests) * link.Settings.EffectiveInterval() / 1000.0;
    std::printf("%-4s whole read: %5ld requests  %7.3f s wall  %6.3f of requests x interval (%d ms)\n", name, requests,
                seconds, seconds / ticks, link.Settings.EffectiveInterval());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QProcess sim;
    TEndpoints endpoints;
    // 28 slots of internal lines (30 of them system telephones), 4 of external lines, one
    // each of E&M and GSM, two of ISDN: all 36 slots, every module full.
    const QStringList full = {
        "--no-pty", "--software", "2.20", "--internal", "56", "--system-phones",    "30", "--external", "8", "--em",
        "2",        "--gsm",      "2",    "--isdn",     "4",  "--speed-dial-parts", "66"};
    if (!StartSimulator(sim, full, endpoints)) {
        std::fprintf(stderr, "zelvo-sim did not start\n");
        return 1;
    }
    const bool ok = Measure("TCP", TTransportCode::Tcp, endpoints) && Measure("UDP", TTransportCode::Udp, endpoints);
    sim.terminate();
    sim.waitForFinished(10000);
    return ok ? 0 : 1;
}
