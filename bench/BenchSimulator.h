// zelvo-sim for the link benchmarks: started with the given options, and the TCP and UDP ports
// it serves on read from its first lines.
#pragma once

#include <QProcess>
#include <QStringList>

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
