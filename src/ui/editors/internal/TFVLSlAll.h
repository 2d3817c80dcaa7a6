// Every service setting of one internal line on one page: its ten flag bytes, the redirection
// and idle times, the three levels and the two parties of selective activation. A tab per
// line, below the block, chooses the line; a change of tab stores the line shown first.
//
// The popup over the page sets or clears every flag box of the line, and copies the line's
// flags and parties into the page's own clipboard, to be laid onto other lines; times and
// levels stay where they are. The clipboard lives as long as the page.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "editors/internal/TFlagListPage.h"

class QAction;
class QMenu;

namespace zelvo {

class TFVLSlAll : public TFlagListPage {
    Q_OBJECT
public:
    enum class TCommand { ClearAll, SetAll, Copy, Paste };
    // The controls of the line's block, in their order: the flag boxes of bytes 28 to 37 come
    // first (FlagBoxCount of them), then these.
    enum TControl : int {
        RedirectionTime = 81,
        IdleTime,
        IntrusionLevel,
        CallingLevel,
        DepartmentLevel,
        FirstParty,
        SecondParty,
        ControlCount
    };
    static constexpr int FlagBoxCount = RedirectionTime;

    TFVLSlAll(QWidget* owner, TData& image, TNLS& texts);

    void UpdateTexts() override;

    QMenu* Popup() const { return Menu; }
    QAction* Command(TCommand command) const;
    void RunCommand(TCommand command);

protected:
    void AfterReload() override;

private:
    struct TClipboard {
        std::vector<bool> Flags;              // per flag box
        std::array<std::uint32_t, 2> Parties; // codes, so that a code the list lacks survives
    };

    void ShowCommands();

    QMenu* Menu;
    std::array<QAction*, 4> Commands{}; // per TCommand
    std::optional<TClipboard> Clipboard;
};

} // namespace zelvo
