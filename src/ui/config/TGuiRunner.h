// Runs the transfer dialog of an operation in the user interface: the dialog is shown
// modally and its event loop keeps the poll timer and the link running, so the engine
// advances while the operation waits. Questions and messages go through TQuestions, and
// every dialog runs through TModals.
#pragma once

#include "engine/TOperationRunner.h"

class QWidget;

namespace zelvo {

class TDialogHost;

class TGuiRunner : public TOperationRunner {
public:
    TGuiRunner(QWidget* owner, TDialogHost& host) : Owner(owner), Host(host) {}

    TModalResult RunTransferDialog(TData& data, const TDialogSetup& setup) override;
    void AskPassword(TData& data, const TPasswordQuestion& question) override;
    bool AskYesNo(const TDialogSetup& question) override;
    void ShowMessage(const std::string& caption, const std::string& text, TMessageIcon icon) override;

private:
    QWidget* Owner;
    TDialogHost& Host;
};

} // namespace zelvo
