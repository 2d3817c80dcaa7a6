#include "TCliLink.h"

#include "CliReport.h"
#include "config/TData.h"
#include "engine/TTransferEngine.h"

namespace zelvo::cli {

TCliLink::TCliLink(const TLinkSettings& settings, const TNLS& texts)
    : Driver(texts), LinkHost(Driver, texts), Loop(Driver, LinkHost, [this] {
          View = std::make_shared<TCliView>();
          View->CountChunks = CountChunks;
          return View;
      }) {
    Driver.SetSettings(settings);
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
    if (Driver.OpenLink())
        return true;
    reason = OpenProblem.empty() ? "the link cannot be opened" : OpenProblem;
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
