#include "engine/TOperationRunner.h"

#include "config/TData.h"

namespace zelvo {

// Without a way to ask, nothing is granted and nothing is overwritten.
void TOperationRunner::AskPassword(TData& data, const TPasswordQuestion&) {
    data.AccessLevel = Access::None;
}
bool TOperationRunner::AskYesNo(const TDialogSetup&) {
    return false;
}
void TOperationRunner::ShowMessage(const std::string&, const std::string&, TMessageIcon) {}

} // namespace zelvo
