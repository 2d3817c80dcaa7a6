// Runs the transfer dialog of an operation against the exchange model, synchronously: one
// call of NextRequest per tick, each request answered by the model at once. The "user"
// presses the first button when the operation has stopped and the dialog would wait.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/TOperationRunner.h"
#include "model/TExchangeModel.h"
#include "support/TRecordingView.h"
#include "support/TTestHost.h"

namespace zelvo::test {

struct TSentRequest {
    long Tick;
    std::vector<std::uint8_t> Payload;
};

class TModelRunner : public TOperationRunner {
public:
    TModelRunner(TTestHost& host, sim::TExchangeModel& model) : Host(host), Model(model) {}

    TModalResult RunTransferDialog(TData& data, const TDialogSetup& setup) override;
    void AskPassword(TData& data, const TPasswordQuestion& question) override;
    bool AskYesNo(const TDialogSetup& question) override;
    bool AskQuestion(const std::string& caption, const std::string& text) override;
    void ShowMessage(const std::string& caption, const std::string& text, TMessageIcon icon) override;

    // Typed into the password dialog, one per try, in order; an empty queue cancels.
    struct TTypedPassword {
        std::string Text;
        bool Supervisor = false;
    };
    std::vector<TTypedPassword> Passwords;
    std::vector<TPasswordQuestion> PasswordQuestions;
    bool AnswerYes = true;
    std::vector<TDialogSetup> Questions;
    struct TMessage {
        std::string Caption;
        std::string Text;
        TMessageIcon Icon;
    };
    std::vector<TMessage> Messages;
    std::vector<TMessage> AskedQuestions; // message-box questions, answered by AnswerYes

    // Decides what the user presses when the dialog waits with the engine stopped; the
    // default presses the first button.
    std::function<TButtonRole(TData&, TRecordingView&)> User;
    // When set and true on a tick, the user presses Cancel in the middle of the operation.
    std::function<bool(const TData&)> CancelWhen;
    long TickLimit = 5'000'000;

    std::shared_ptr<TRecordingView> LastView;
    std::vector<TSentRequest> Sent;
    long Ticks = 0;
    int Dialogs = 0;

private:
    TTestHost& Host;
    sim::TExchangeModel& Model;
};

} // namespace zelvo::test
