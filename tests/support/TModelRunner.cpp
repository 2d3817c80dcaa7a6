/*
 * Provides the runner's dialogs for tests, with answers taken from queues and flags the test sets.
 * The transfer dialog drives the data's engine one request per tick against the model and logs
 * each request with its tick. The password, yes/no, question and message calls record what was
 * asked. For the length of the loop, the host's registered view is the recording view; the
 * previous one is put back afterwards.
 */
#include "support/TModelRunner.h"

#include <stdexcept>

#include "access/TPasswordAttempts.h"
#include "config/TData.h"
#include "engine/TTransferEngine.h"
#include "engine/TransferButtons.h"

namespace zelvo::test {

TModalResult TModelRunner::RunTransferDialog(TData& data, const TDialogSetup& setup) {
    auto view = std::make_shared<TRecordingView>();
    ApplyDialogSetup(*view, setup);
    LastView = view;
    ++Dialogs;
    // The outer view is kept, so a dialog opened from within another one gives its view back when
    // it ends.
    TTransferView* previous = Host.RegisteredView;
    Host.RegisteredView = view.get();

    TTransferEngine& engine = data.Engine();
    std::vector<std::uint8_t> buffer(RequestBufferSize);
    // If TickLimit ticks pass without the dialog closing, the loop ends and the check below
    // throws.
    for (long tick = 0; tick < TickLimit; ++tick) {
        ++Ticks;
        // Cancellation is checked before the engine sends anything, so a cancelled tick logs no
        // request.
        if (CancelWhen && CancelWhen(data)) {
            view->Closed = TModalResult::Cancel;
            break;
        }
        const std::size_t length = engine.NextRequest(buffer);
        if (length > 0) {
            std::vector<std::uint8_t> request(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(length));
            Sent.push_back({Ticks, request});
            // If the model gives no answer, the engine gets nothing; it keeps waiting and the loop
            // goes on.
            if (auto answer = Model.Answer(request))
                engine.HandleAnswer(*answer);
        }
        if (view->Closed)
            break;
        if (view->Armed) { // the closing timer presses the first button
            view->Closed = view->Armed;
            break;
        }
        const bool stopped = engine.State == EngineState::Idle || engine.State == EngineState::Failed;
        // The user acts only when the engine is Idle or Failed. If the press returns None, the
        // dialog stays open and the ticks continue.
        if (stopped) {
            const TButtonRole role = User ? User(data, *view) : view->Layout().First;
            const TModalResult result = PressTransferButton(data, *view, role);
            if (result != TModalResult::None) {
                view->Closed = result;
                break;
            }
        }
    }
    Host.RegisteredView = previous;
    if (!view->Closed)
        throw std::runtime_error("the transfer dialog never closed");
    return *view->Closed;
}

void TModelRunner::AskPassword(TData& data, const TPasswordQuestion& question) {
    PasswordQuestions.push_back(question);
    TPasswordAttempts attempts(data, question.Caption, Host.UpdateStamp());
    // The level is None before any try, so it stays None if the queue runs out or every try fails.
    data.AccessLevel = Access::None;
    while (!Passwords.empty()) {
        const TTypedPassword typed = Passwords.front();
        Passwords.erase(Passwords.begin());
        // A question that demands the supervisor checks every typed password at supervisor level,
        // whatever the entry's flag says.
        const auto outcome = attempts.Try(typed.Text, question.SupervisorOnly || typed.Supervisor, Host.Now());
        if (outcome != TPasswordAttempts::TOutcome::TryAgain)
            return;
    }
}

bool TModelRunner::AskYesNo(const TDialogSetup& question) {
    Questions.push_back(question);
    return AnswerYes;
}

bool TModelRunner::AskQuestion(const std::string& caption, const std::string& text) {
    AskedQuestions.push_back({caption, text, TMessageIcon::Information});
    return AnswerYes;
}

void TModelRunner::ShowMessage(const std::string& caption, const std::string& text, TMessageIcon icon) {
    Messages.push_back({caption, text, icon});
}

} // namespace zelvo::test
