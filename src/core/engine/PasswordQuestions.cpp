/*
 * Builds the password questions from the host's language texts and hands each to the runner, which
 * shows it and sets the level. In developer mode each one grants the supervisor level at once,
 * except AskAccess when alwaysAsk is set.
 */
#include "engine/PasswordQuestions.h"

#include "config/TData.h"
#include "engine/TEngineHost.h"
#include "engine/TOperationRunner.h"

namespace zelvo {

namespace {
std::string Text(const TData& data, int id) {
    return data.Host().Texts().GetText(id);
}
// The list entry a question starts on is 1 when the image already holds the supervisor level, and
// 0 otherwise.
std::uint8_t Preselect(const TData& data) {
    return data.AccessLevel == Access::Supervisor ? 1 : 0;
}
} // namespace

void AskPassword(TData& data, TOperationRunner& runner, int titleTextId, bool supervisorOnly) {
    if (data.Host().DeveloperMode()) {
        data.AccessLevel = Access::Supervisor;
        return;
    }
    TPasswordQuestion question;
    question.Caption = Text(data, titleTextId);
    question.FirstLine = Text(data, supervisorOnly ? 6055 : 1016);
    // A supervisor-only question always starts on entry 1, whatever level is held now.
    question.Preselected = supervisorOnly ? 1 : Preselect(data);
    question.SupervisorOnly = supervisorOnly;
    runner.AskPassword(data, question);
}

void AskAccess(TData& data, TOperationRunner& runner, bool alwaysAsk) {
    if (data.Host().DeveloperMode() && !alwaysAsk) {
        data.AccessLevel = Access::Supervisor;
        return;
    }
    // The preselection is read before the next line clears the level, so the question still starts
    // on the entry of the level held before.
    const std::uint8_t preselect = Preselect(data);
    data.AccessLevel = Access::None;
    runner.AskPassword(data, {Text(data, 2006), Text(data, 2015), preselect, false});
}

void AskFileAccess(TData& data, TOperationRunner& runner) {
    if (data.Host().DeveloperMode()) {
        data.AccessLevel = Access::Supervisor;
        return;
    }
    // The level drops to None before asking, and this question always starts on entry 0.
    data.AccessLevel = Access::None;
    runner.AskPassword(data, {Text(data, 2008), Text(data, 2009), 0, false});
}

} // namespace zelvo
