/*
 * Each request from the engine builds a TDataForm over the owner and the host, sets it up for the
 * request, centres it over the owner and runs it modally through TModals. The form's outcome
 * becomes the result. Messages map the engine's icon onto a message-box icon and go through
 * TQuestions.
 */
#include "config/TGuiRunner.h"

#include "config/TData.h"
#include "config/TDataForm.h"
#include "widgets/CenterOver.h"
#include "widgets/TModals.h"
#include "widgets/TQuestions.h"

namespace zelvo {

TModalResult TGuiRunner::RunTransferDialog(TData& data, const TDialogSetup& setup) {
    TDataForm form(Owner, Host, &data);
    form.Setup(setup);
    CenterOver(Owner, &form);
    TModals::Run(form);
    // The result is read from the form after its modal run has ended.
    return form.Result();
}

void TGuiRunner::AskPassword(TData& data, const TPasswordQuestion& question) {
    TDataForm form(Owner, Host, &data);
    form.SetupPassword(question);
    CenterOver(Owner, &form);
    // Any outcome other than OK leaves the data with no access level at all.
    if (TModals::Run(form) != static_cast<int>(TModalResult::OK))
        data.AccessLevel = Access::None; // cancelled, or refused twice
}

bool TGuiRunner::AskYesNo(const TDialogSetup& question) {
    // With no data, the form only asks the question.
    TDataForm form(Owner, Host, nullptr);
    form.Setup(question);
    CenterOver(Owner, &form);
    return TModals::Run(form) == static_cast<int>(TModalResult::Yes);
}

void TGuiRunner::ShowMessage(const std::string& caption, const std::string& text, TMessageIcon icon) {
    // Error maps to Critical and Warning to Warning; every other icon maps to Information.
    const QMessageBox::Icon shown = icon == TMessageIcon::Error     ? QMessageBox::Critical
                                    : icon == TMessageIcon::Warning ? QMessageBox::Warning
                                                                    : QMessageBox::Information;
    TQuestions::Inform(Owner, QString::fromStdString(caption), QString::fromStdString(text), shown);
}

} // namespace zelvo
