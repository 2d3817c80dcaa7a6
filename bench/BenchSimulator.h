// zelvo-sim for the link benchmarks: started with the given options, and the TCP and UDP ports
// it serves on read from its first lines.
#pragma once

#include <QProcess>
#include <QStringList>
#include <cstdio>
#include <memory>

#include "link/TConsoleView.h"
#include "link/TEventLoopRunner.h"
#include "link/TLinkDriver.h"
#include "link/TLinkHost.h"
#include "text/TNLS.h"

struct TEndpoints {
    quint16 Tcp = 0;
    quint16 Udp = 0;
};

inline bool StartSimulator(QProcess& sim, const QStringList& arguments, TEndpoints& endpoints) {
    sim.setProgram(ZELVO_SIM_PROGRAM);
    sim.setArguments(arguments);
    sim.start();
    if (!sim.waitForStarted(10000))
        return false;
    QByteArray output;
    while (!output.contains("ready\n")) {
        if (!sim.waitForReadyRead(10000))
            return false;
        output += sim.readAllStandardOutput();
    }
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 3 && words[0] == "tcp")
            endpoints.Tcp = static_cast<quint16>(words[2].toUInt());
        if (words.size() == 3 && words[0] == "udp")
            endpoints.Udp = static_cast<quint16>(words[2].toUInt());
    }
    return endpoints.Tcp != 0 && endpoints.Udp != 0;
}

// A link to the simulator at the default poll interval, its progress lines thrown away.
struct TBenchLink {
    explicit TBenchLink(const TEndpoints& endpoints) {
        Settings.Ip = Settings.UdpHost = "127.0.0.1";
        Settings.IpPort = endpoints.Tcp;
        Settings.UdpPort = endpoints.Udp;
        Driver.SetSettings(Settings);
    }
    ~TBenchLink() { std::fclose(Quiet); }
    bool Open(const char* name, zelvo::TTransportCode code) {
        if (Driver.OpenLink(code))
            return true;
        std::fprintf(stderr, "%s: the link did not open\n", name);
        return false;
    }

    const zelvo::TNLS Texts;
    zelvo::TLinkSettings Settings;
    zelvo::TLinkDriver Driver{Texts};
    zelvo::TLinkHost Host{Driver, Texts};
    std::FILE* Quiet = std::fopen("/dev/null", "w");
    zelvo::TEventLoopRunner Runner{Driver, Host, [this] { return std::make_shared<zelvo::TConsoleView>(Quiet); }};
};
