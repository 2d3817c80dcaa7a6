/*
 * Gives a runner's dialog its opening look from a TDialogSetup, and the runner's default
 * questions: with no way to ask, a password question grants no access, yes/no questions answer No
 * and messages go nowhere.
 */
#include "engine/TOperationRunner.h"

#include "config/TData.h"
#include "engine/TTransferView.h"

namespace zelvo {

void ApplyDialogSetup(TTransferView& view, const TDialogSetup& setup) {
    view.SetCaption(setup.Caption);
    view.SetFirstLine(setup.FirstLine.empty() ? setup.Caption : setup.FirstLine);
    view.SetStyle(setup.Style, setup.DefaultButton);
    if (!setup.SecondLine.empty())
        view.SetSecondLine(setup.SecondLine);
    // Only a setup that fixes the range from the start touches the progress bar; otherwise no
    // range is set here.
    if (setup.ProgressRange)
        view.SetProgressRange(setup.ProgressRange->first, setup.ProgressRange->second);
}

// Without a way to ask, nothing is granted and nothing is overwritten.
void TOperationRunner::AskPassword(TData& data, const TPasswordQuestion&) {
    data.AccessLevel = Access::None;
}
bool TOperationRunner::AskYesNo(const TDialogSetup&) {
    return false;
}
bool TOperationRunner::AskQuestion(const std::string&, const std::string&) {
    return false;
}
void TOperationRunner::ShowMessage(const std::string&, const std::string&, TMessageIcon) {}

} // namespace zelvo
