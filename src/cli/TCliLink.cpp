#include "TCliLink.h"

#include "CliReport.h"
#include "config/TData.h"
#include "engine/TTransferEngine.h"
#include "link/ModemAnswer.h"

namespace zelvo::cli {

TCliLink::TCliLink(const TCliOptions& options, const TNLS& texts)
    : Driver(texts), LinkHost(Driver, texts), Loop(Driver, LinkHost,
                                                   [this] {
                                                       View = std::make_shared<TCliView>();
                                                       View->CountChunks = CountChunks;
                                                       return View;
                                                   }),
      Options(options) {
    Driver.SetSettings(options.Link);
    Loop.ClosingDelay = 0; // nobody reads the closing text
    // A TCP connection fails after the open; the driver fails the transfer itself, and the
    // reason names the address.
    QObject::connect(&Driver, &TLinkDriver::OpenFailed, &Driver,
                     [this](const QString& reason) { OpenProblem = reason.toStdString(); });
    // Errors that leave the link open (a trace file that cannot be written) are only told;
    // one that closes it (a port that went away) also explains the end of the transfer.
    QObject::connect(&Driver, &TLinkDriver::LinkError, &Driver, [this](const QString& message) {
        LastLinkError = message.toStdString();
        Report(LastLinkError);
    });
    QObject::connect(&Driver, &TLinkDriver::LinkClosed, &Driver, [this] {
        if (!Closing)
            Dropped = true;
    });
}

TCliLink::~TCliLink() {
    Close();
}

bool TCliLink::Open(std::string& reason) {
    OpenProblem.clear();
    Dropped = false;
    if (!Driver.OpenLink()) {
        reason = OpenProblem.empty() ? "the link cannot be opened" : OpenProblem;
        return false;
    }
    if (Options.Link.Local != TTransportCode::Modem)
        return true;
    // Over a modem the command begins with the call; what the modem said last explains a
    // call that did not go through.
    TCommPax& port = Driver.Port();
    std::string said;
    port.ModemLabel = [&said](const std::string& text) {
        said = text;
        Report("modem: " + text);
    };
    const int result = port.ModemStart(Options.ModemInit, Options.Pulse, Options.Dial);
    port.ModemLabel = nullptr;
    if (result == ModemResult::Connected) {
        Connected = true;
        return true;
    }
    Closing = true;
    Driver.CloseLink();
    Closing = false;
    switch (result) {
    case ModemResult::NoEcho:
        reason = "the modem does not answer (no echo)";
        break;
    case ModemResult::NoAnswer:
        reason = "no answer to " + said;
        break;
    case ModemResult::Refused:
        reason = "the dial command is too long for the modem";
        break;
    default:
        reason = "the call did not go through: " + said;
        break;
    }
    return false;
}

void TCliLink::Serve(TData& image) {
    Driver.SetMainImage(&image);
    // The image took its time-outs when it was made; the transport opened since decides them
    // (UDP waits longer).
    const TEngineTimeouts timeouts = LinkHost.Timeouts();
    image.Engine().AnswerTimeout = timeouts.Answer;
    image.Engine().RetryLimit = timeouts.RetryLimit;
}

void TCliLink::Close() {
    Closing = true;
    if (Connected && Driver.IsOpen())
        Driver.Port().ModemStop();
    Connected = false;
    if (Driver.IsOpen())
        Driver.CloseLink();
    Closing = false;
    Driver.SetMainImage(nullptr);
}

std::string TCliLink::Failure() const {
    if (!OpenProblem.empty())
        return OpenProblem;
    if (Dropped && !LastLinkError.empty())
        return LastLinkError;
    return View ? View->Outcome() : "nothing was transferred";
}

} // namespace zelvo::cli
