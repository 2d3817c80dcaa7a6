// Operations that "run the transfer dialog modally" take a runner: the user interface shows
// the dialog and keeps the poll timer going while it is open, the command-line client spins
// an event loop with a progress line, and the tests pump ticks against a model exchange.
// The same core code runs in all three. The runner also puts the few questions and messages
// of the file operations to the user.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/TModalResult.h"

namespace zelvo {

class TData;
class TTransferView;

struct TDialogSetup {
    std::string Caption;
    std::string FirstLine;
    std::uint16_t Style = 0;
    int DefaultButton = 1;
    std::string SecondLine{};
    // The progress bar's range, when the operation sets one from the start.
    std::optional<std::pair<int, int>> ProgressRange{};
};

// What every runner's dialog shows when it opens: the caption, also in the first line until
// the first block title replaces it (unless a first line is given), the style, the second
// line and the progress range.
void ApplyDialogSetup(TTransferView& view, const TDialogSetup& setup);

// The password dialog: the user picks the user or supervisor entry and types a password;
// TPasswordAttempts decides, with two tries.
struct TPasswordQuestion {
    std::string Caption;
    std::string FirstLine;
    std::uint8_t Preselected = 0; // 0 user, 1 supervisor
    bool SupervisorOnly = false;
};

enum class TMessageIcon : std::uint8_t { Information, Warning, Error };

class TOperationRunner {
public:
    virtual ~TOperationRunner() = default;
    // Shows the transfer dialog for this image's running operation until it closes, with the
    // engine polled all the while; returns how the dialog closed.
    virtual TModalResult RunTransferDialog(TData& data, const TDialogSetup& setup) = 0;
    // Asks for a password and sets the image's access level (255 when refused).
    virtual void AskPassword(TData& data, const TPasswordQuestion& question);
    // A yes/no question in the transfer dialog's look (caption, two lines); true for Yes.
    virtual bool AskYesNo(const TDialogSetup& question);
    // A question in a message box, answered Yes or No; true for Yes.
    virtual bool AskQuestion(const std::string& caption, const std::string& text);
    // A message box.
    virtual void ShowMessage(const std::string& caption, const std::string& text, TMessageIcon icon);
};

} // namespace zelvo
