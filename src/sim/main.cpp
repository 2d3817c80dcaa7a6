// zelvo-sim: serves a modelled exchange over TCP (bare payloads), UDP (frames in datagrams)
// and a pseudo-terminal (serial frames), with faults on demand. It prints where it serves,
// one line per transport, then "ready"; SIGINT or SIGTERM end it. The exchange may start out
// holding a configuration file and may save what it holds after every write and at exit.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <memory>
#include <optional>

#include "model/ModelImage.h"
#include "server/SimConfigFiles.h"
#include "server/TPtySimServer.h"
#include "server/TQuitOnSignals.h"
#include "server/TSimExchange.h"
#include "server/TSimOptions.h"
#include "server/TTcpSimServer.h"
#include "server/TUdpSimServer.h"

using namespace zelvo::sim;

namespace {

// The exchange the simulator starts with: a generated one of the setup, or the setup's
// software holding a configuration file.
std::optional<TExchangeModel> MakeModel(const TSimOptions& options, QString& error) {
    if (!options.ConfigFile.isEmpty())
        return ModelFromConfigFile(options.ConfigFile, options.Setup, error);
    TExchangeModel model(options.Setup);
    if (options.Factory) {
        if (const std::string why = HoldFactoryValues(model); !why.empty()) {
            error = "--factory: " + QString::fromStdString(why);
            return std::nullopt;
        }
    }
    return model;
}

int Fail(const QString& message) {
    std::fprintf(stderr, "zelvo-sim: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    TSimOptions options;
    QString text;
    switch (ParseSimOptions(QCoreApplication::arguments(), options, text)) {
    case TSimStart::Refuse:
        std::fprintf(stderr, "zelvo-sim: %s\n", qPrintable(text));
        return 2;
    case TSimStart::Show:
        std::printf("%s", qPrintable(text));
        return 0;
    case TSimStart::Serve:
        break;
    }
    if (!options.Tcp && !options.Udp && !options.Pty)
        return Fail("nothing to serve");

    TQuitOnSignals quitOnSignals;
    if (!quitOnSignals.Installed())
        return Fail("cannot watch for signals");
    QString problem;
    std::optional<TExchangeModel> model = MakeModel(options, problem);
    if (!model)
        return Fail(problem);
    // A save that could never succeed is better refused now than found out at exit.
    if (!options.SaveFile.isEmpty()) {
        const QFileInfo folder(QFileInfo(options.SaveFile).absolutePath());
        if (!folder.isDir() || !folder.isWritable())
            return Fail("--save " + options.SaveFile + ": cannot write into " +
                        QDir::toNativeSeparators(folder.filePath()));
    }
    TSimExchange exchange(std::move(*model), options.Faults, options.Log);
    bool saved = true;
    const auto save = [&] {
        QString reason;
        saved = SaveModelConfig(exchange.Model(), options.SaveFile, reason);
        if (!saved)
            std::fprintf(stderr, "zelvo-sim: cannot save the configuration: %s\n", qPrintable(reason));
    };
    if (!options.SaveFile.isEmpty())
        QObject::connect(&exchange, &TSimExchange::WriteCompleted, &exchange, save);
    const TExchangeSetup& setup = exchange.Model().Setup();
    std::printf("zelvo-sim: software %X.%02X, %d internal lines (%d system phones), %d external, %d E&M, %d GSM, "
                "%d ISDN\n",
                setup.Version >> 8, setup.Version & 0xFF, setup.InternalLines, setup.SystemPhones, setup.ExternalLines,
                setup.EmLines, setup.GsmLines, setup.IsdnChannels);

    std::unique_ptr<TTcpSimServer> tcp;
    std::unique_ptr<TUdpSimServer> udp;
    std::unique_ptr<TPtySimServer> pty;
    const QString host = options.Host.toString();
    if (options.Tcp) {
        tcp = std::make_unique<TTcpSimServer>(exchange);
        if (!tcp->Listen(options.Host, options.TcpPort))
            return Fail("TCP: " + tcp->Error());
        std::printf("tcp %s %u\n", qPrintable(host), tcp->Port());
    }
    if (options.Udp) {
        udp = std::make_unique<TUdpSimServer>(exchange);
        if (!udp->Listen(options.Host, options.UdpPort))
            return Fail("UDP: " + udp->Error());
        std::printf("udp %s %u\n", qPrintable(host), udp->Port());
    }
    if (options.Pty) {
        pty = std::make_unique<TPtySimServer>(exchange);
        if (options.Modem)
            pty->SetModem(*options.Modem);
        if (!pty->Open())
            return Fail("pseudo-terminal: " + pty->Error());
        std::printf("pty %s\n", qPrintable(pty->DevicePath()));
    }
    std::printf("ready\n");
    std::fflush(stdout);
    int result = QCoreApplication::exec();
    if (!options.SaveFile.isEmpty()) {
        save();
        if (!saved && result == 0)
            result = 1;
    }
    std::fprintf(stderr, "zelvo-sim: stopped\n");
    return result;
}
