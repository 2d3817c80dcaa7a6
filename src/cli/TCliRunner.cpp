/*
 * Answers the engine's questions for the command line. A transfer goes to the link's runner when
 * one was given; otherwise it closes as Cancel. The password comes from the options or is typed
 * hidden on the terminal. Yes/no questions are asked only when standard input is a terminal. Each
 * message is counted and reported as one line. PasswordMissing and MessagesShown are left for the
 * caller to read after an operation, so it can tell an unanswered password question or an already
 * explained failure from a silent one.
 */
#include "TCliRunner.h"

#include <cstdio>

#include "CliReport.h"
#include "TerminalInput.h"
#include "access/TPasswordAttempts.h"
#include "config/TData.h"
#include "engine/TEngineHost.h"

namespace zelvo::cli {

TModalResult TCliRunner::RunTransferDialog(TData& data, const TDialogSetup& setup) {
    return Transfers ? Transfers->RunTransferDialog(data, setup) : TModalResult::Cancel;
}

void TCliRunner::AskPassword(TData& data, const TPasswordQuestion& question) {
    // Both are reset first, so a question that goes unanswered leaves neither a stale flag nor
    // access from an earlier answer.
    PasswordMissing = false;
    data.AccessLevel = Access::None;
    // The question itself may demand the supervisor, whatever --supervisor says.
    const bool supervisor = question.SupervisorOnly || Options.Supervisor;
    TPasswordAttempts attempts(data, question.Caption, Host.UpdateStamp());
    if (Options.Password) {
        // The given password gets a single try and its outcome is not examined.
        attempts.Try(*Options.Password, supervisor, Host.Now());
        return;
    }
    if (!InputIsTerminal()) {
        // With no password and nobody to ask, the flag lets the caller tell this apart from a
        // refused password.
        PasswordMissing = true;
        return;
    }
    std::fprintf(stderr, "%s\n", OneLine(question.Caption).c_str());
    for (;;) {
        const auto typed = ReadHiddenAnswer(OneLine(question.FirstLine) + (supervisor ? " (supervisor) " : " (user) "));
        if (!typed)
            return;
        const auto outcome = attempts.Try(*typed, supervisor, Host.Now());
        // Only TryAgain asks again; how many tries are allowed is decided by the attempts object,
        // not here.
        if (outcome != TPasswordAttempts::TOutcome::TryAgain)
            return;
        std::fprintf(stderr, "Not accepted; one more try.\n");
    }
}

bool TCliRunner::AskYesNo(const TDialogSetup& question) {
    std::fprintf(stderr, "%s: %s %s", OneLine(question.Caption).c_str(), OneLine(question.FirstLine).c_str(),
                 OneLine(question.SecondLine).c_str());
    if (!InputIsTerminal()) {
        std::fprintf(stderr, " No (answered on a terminal only)\n");
        return false;
    }
    const auto answer = ReadAnswer(" [y/N] ");
    // Only an answer starting with y or Y is Yes; an empty line, end of input or anything else is
    // No.
    return answer && !answer->empty() && (answer->front() == 'y' || answer->front() == 'Y');
}

bool TCliRunner::AskQuestion(const std::string& caption, const std::string& text) {
    std::fprintf(stderr, "%s: %s", OneLine(caption).c_str(), OneLine(text).c_str());
    // --force answers before the terminal check, so a script without a terminal can still say Yes.
    if (Options.Force) {
        std::fprintf(stderr, " Yes (--force)\n");
        return true;
    }
    if (!InputIsTerminal()) {
        std::fprintf(stderr, " No (answered on a terminal only; --force answers Yes)\n");
        return false;
    }
    const auto answer = ReadAnswer(" [y/N] ");
    return answer && !answer->empty() && (answer->front() == 'y' || answer->front() == 'Y');
}

void TCliRunner::ShowMessage(const std::string& caption, const std::string& text, TMessageIcon) {
    ++MessagesShown;
    Report(OneLine(caption) + ": " + OneLine(text));
}

} // namespace zelvo::cli
