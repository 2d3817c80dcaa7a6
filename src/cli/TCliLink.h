// The link of a zelvo-cli command: the driver with the transport of the command line, its
// engine host, and the event-loop runner that shows each transfer as a console progress line.
//
// A transport that fails while a transfer runs (a TCP connection refused after the open, a
// serial port that went away) ends the transfer at once through the driver; the failure then
// explains it. Everything runs on the main thread.
#pragma once

#include <memory>
#include <string>

#include "TCliOptions.h"
#include "TCliView.h"
#include "link/TEventLoopRunner.h"
#include "link/TLinkDriver.h"
#include "link/TLinkHost.h"

namespace zelvo::cli {

class TCliLink {
public:
    // The link of the options; over a modem it dials before the command and hangs up after.
    TCliLink(const TCliOptions& options, const TNLS& texts);
    ~TCliLink();
    TCliLink(const TCliLink&) = delete;
    TCliLink& operator=(const TCliLink&) = delete;

    TLinkHost& Host() { return LinkHost; }
    TOperationRunner& Transfers() { return Loop; }

    // Opens the transport of the settings (and dials, over a modem); false, with the reason,
    // when it cannot be.
    bool Open(std::string& reason);
    // Makes the image the one the link serves (the repeat-request byte included), with the
    // time-outs of the open transport. The image must outlive the next Close.
    void Serve(TData& image);
    void Close();

    // Why the last transfer did not go through: the transport's failure, or what the engine
    // said last.
    std::string Failure() const;

    // The transfers show their progress as "chunk n/N" (a software upload).
    bool CountChunks = false;

private:
    TLinkDriver Driver;
    TLinkHost LinkHost;
    TEventLoopRunner Loop;
    std::shared_ptr<TCliView> View;
    std::string OpenProblem;   // a transport that could not be opened or connected
    std::string LastLinkError; // the last error the driver reported
    bool Closing = false;
    bool Dropped = false; // the link closed by itself
    const TCliOptions& Options;
    bool Connected = false; // a modem connection to hang up
};

} // namespace zelvo::cli
