// The engine host of the user interface: besides what the engine asks for, it keeps the one
// transfer dialog that exists, and offers help topics and the difference window to it.
#pragma once

#include <QFont>
#include <QPoint>

#include "engine/TEngineHost.h"
#include "engine/TTransferView.h"

namespace zelvo {

class TDialogHost : public TEngineHost {
public:
    TTransferView* View() override { return CurrentView; }
    // The transfer dialog registers itself while it exists.
    void RegisterView(TTransferView* view) { CurrentView = view; }
    void UnregisterView(TTransferView* view) {
        if (CurrentView == view)
            CurrentView = nullptr;
    }
    // Opens a topic of the help in the current language.
    virtual void ShowHelpTopic(int /*topic*/) {}
    // Keeps the hardware differences of a cancelled write on screen, where the dialog stood.
    virtual void ShowDifferences(const TGridRows& /*rows*/, const QFont& /*font*/, const QPoint& /*position*/) {}

private:
    TTransferView* CurrentView = nullptr;
};

} // namespace zelvo
