// Settings > Communication device: the communication dialog, and what its OK changes.
#include "app/TFSelCom.h"
#include "app/TMainForm.h"
#include "config/TData.h"
#include "config/TKonfigurace.h"
#include "engine/TTransferEngine.h"
#include "link/TLinkDriver.h"
#include "widgets/TQuestions.h"

namespace zelvo {

void TMainForm::ChooseCommunicationDevice() {
    TFSelCom dialog(this, Nls, *Config);
    if (!dialog.Run())
        return;
    const TSettings::TTransfer before = Config->Transfer;
    dialog.Store(*Config);
    (void)Config->SaveCommSettings();
    (void)Config->SavePollTimes();
    if (const auto failure = Config->TakeWriteError())
        TQuestions::Inform(this, windowTitle(),
                           QString::fromStdString(Config->Location().Path.string()) + ": " +
                               QString::fromStdString(std::string(ProfileErrorText(*failure))),
                           QMessageBox::Warning);
    // The next link opens with these settings; an open link keeps its own until it closes.
    ApplyLinkSettings();
    // Images take their answer time-out when they are made; those that exist already take
    // a changed one now, so that their next operation waits as long as the new images do.
    const bool timesChanged = before.Interval != Config->Transfer.Interval ||
                              before.TimeOut != Config->Transfer.TimeOut ||
                              before.TimeOutUDP != Config->Transfer.TimeOutUDP;
    if (timesChanged && !Busy) {
        const std::uint16_t answer = Timeouts().Answer;
        if (OwnImage)
            OwnImage->Engine().AnswerTimeout = answer;
        for (TKonfigurace* window : ConfigurationWindows())
            window->Image().Engine().AnswerTimeout = answer;
    }
    UpdateMenuItems();
}

} // namespace zelvo
