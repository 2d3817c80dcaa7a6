// The simulator's command line: the exchange to model, where to serve it, and its faults.
#pragma once

#include <QHostAddress>
#include <QStringList>

#include <optional>

#include "model/TExchangeModel.h"
#include "model/TModemModel.h"
#include "server/TSimFaults.h"

namespace zelvo::sim {

struct TSimOptions {
    TExchangeSetup Setup;
    QHostAddress Host = QHostAddress::LocalHost;
    bool Tcp = true;
    bool Udp = true;
    bool Pty = true;
    quint16 TcpPort = 0; // 0: the system picks one
    quint16 UdpPort = 0;
    TSimFaults Faults;
    bool Log = false;
    QString ConfigFile;               // the configuration the exchange starts with; its line counts win
    QString SaveFile;                 // where the exchange saves its configuration after each write and at exit
    bool Factory = false;             // the exchange holds factory values instead of generated tables
    std::optional<TModemSetup> Modem; // the pseudo-terminal is a modem in front of the exchange
};

// What the command line asks for.
enum class TSimStart : unsigned char {
    Serve,  // the options say what to serve
    Show,   // the help or the version was asked for: text holds it, for standard output
    Refuse, // the options cannot be used: text says why
};

// Reads the arguments, the program name first.
TSimStart ParseSimOptions(const QStringList& arguments, TSimOptions& options, QString& text);

// "2.20" as the version word 0x0220; 0 when the text is not a version.
std::uint16_t VersionWordOf(const QString& text);

} // namespace zelvo::sim
