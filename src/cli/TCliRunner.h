// The runner of zelvo-cli's operations: transfers run in the link's event loop (when the
// command has a link), and the questions of the file and access operations are answered
// from the command line or, failing that, on the terminal. Messages go to standard error.
#pragma once

#include "TCliLink.h"
#include "TCliOptions.h"
#include "engine/TOperationRunner.h"

namespace zelvo {
class TEngineHost;
}

namespace zelvo::cli {

class TCliRunner : public TOperationRunner {
public:
    // Without a link a transfer closes as cancelled.
    TCliRunner(const TCliOptions& options, TEngineHost& host) : Options(options), Host(host) {}
    // Transfers run in the link's event loop, which shows them as console progress lines.
    TCliRunner(const TCliOptions& options, TCliLink& link)
        : Options(options), Host(link.Host()), Transfers(&link.Transfers()) {}

    TModalResult RunTransferDialog(TData& data, const TDialogSetup& setup) override;
    // The password from --password (one try: the same text would fail again), else up to two
    // tries typed on the terminal; the supervisor entry with --supervisor.
    void AskPassword(TData& data, const TPasswordQuestion& question) override;
    // Asked on the terminal only; elsewhere the answer is No, which loses nothing.
    bool AskYesNo(const TDialogSetup& question) override;
    // Yes with --force; on a terminal asked; with nobody to ask, No, which sends nothing.
    bool AskQuestion(const std::string& caption, const std::string& text) override;
    void ShowMessage(const std::string& caption, const std::string& text, TMessageIcon icon) override;

    // The last password question found no password and no terminal to ask on.
    bool PasswordMissing = false;
    // How many messages were shown, so a caller can tell whether a failure has been explained.
    int MessagesShown = 0;

private:
    const TCliOptions& Options;
    TEngineHost& Host;
    TOperationRunner* Transfers = nullptr;
};

} // namespace zelvo::cli
