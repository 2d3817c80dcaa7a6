// From exchange and To exchange, and how transfer commands hold the link.
#include <QMdiArea>

#include "app/TMainForm.h"
#include "config/TData.h"
#include "config/TKonfigurace.h"
#include "engine/PasswordQuestions.h"
#include "engine/TTransferEngine.h"
#include "engine/TransferOperations.h"
#include "link/TLinkDriver.h"
#include "widgets/TQuestions.h"

namespace zelvo {

namespace {
// Every level other than Supervisor, no access included, is logged as USER.
QString LevelName(std::uint8_t level) {
    return level == Access::Supervisor ? "SUPER" : "USER";
}
} // namespace

// While HoldFlags is nonzero the link is already held, so nothing is opened and openedHere stays
// false. The caller passes openedHere back to CloseLinkAfterCommand, which closes only a link this
// call opened.
bool TMainForm::OpenLinkForCommand(bool& openedHere) {
    openedHere = false;
    if (HoldFlags != 0)
        return true;
    if (!Driver->OpenLink())
        return false; // the status line already says why
    openedHere = true;
    return true;
}

// HoldFlags is checked again, so a link that became held during the command stays open.
void TMainForm::CloseLinkAfterCommand(bool openedHere) {
    if (openedHere && HoldFlags == 0)
        Driver->CloseLink();
}

// Saves only one Busy and TransferImage pair, so each BeginTransfer must be matched by EndTransfer
// before another begins.
void TMainForm::BeginTransfer(TData* image) {
    SavedBusy = Busy;
    SavedTransferImage = TransferImage;
    Busy = true;
    TransferImage = image;
}

void TMainForm::EndTransfer() {
    Busy = SavedBusy;
    TransferImage = SavedTransferImage;
}

void TMainForm::Import() {
    bool openedHere = false;
    if (!OpenLinkForCommand(openedHere))
        return;
    // The window is created before the read so the image is filled in place.
    TKonfigurace* window = NewConfigurationWindow(NextUntitledName());
    TData& image = window->Image();
    const TReadOutcome outcome = ReadWithAccess(image);
    const auto discard = [&] {
        DiscardWindow(window);
        CloseLinkAfterCommand(openedHere);
        UpdateMenuItems();
    };
    // A read that ended while the exchange was still being identified brought nothing.
    if (outcome == TReadOutcome::Refused || (outcome == TReadOutcome::Incomplete && !ReadReceivedTables(image)))
        return discard();
    // Only a full read with access reloads the page, is logged and goes to history.
    if (outcome == TReadOutcome::Read) {
        window->ReloadPage();
        LogSiteEvent("Read params (" + LevelName(image.AccessLevel) + ")");
        KeepInHistory(image, false);
    }
    // A failed or cancelled read keeps the window with what arrived, without access and
    // marked incomplete: a technician may want to look at it, never to write it back.
    const bool serial = Driver->Settings().Local == TTransportCode::Serial;
    // The status names the link: MOD while bit 0 of HoldFlags is set, otherwise COM for a serial
    // transport, and TCP for anything else.
    window->SetStatus(QStringLiteral("PBX"), (HoldFlags & 1) ? QStringLiteral("MOD")
                                             : serial        ? QStringLiteral("COM")
                                                             : QStringLiteral("TCP"));
    CloseLinkAfterCommand(openedHere);
    UpdateMenuItems();
}

// A failed read returns Incomplete without asking for a password. After a successful read, a
// password that leaves no access gives a warning and Refused; anything else counts as Read.
TMainForm::TReadOutcome TMainForm::ReadWithAccess(TData& image) {
    BeginTransfer(&image);
    const bool read = ReadConfiguration(image, Runner());
    EndTransfer();
    if (!read)
        return TReadOutcome::Incomplete;
    // Text 2001 serves as the password prompt's id here and as the warning's title below.
    AskPassword(image, Runner(), 2001, false);
    if (image.AccessLevel == Access::None) {
        TQuestions::Inform(this, Text(2001), Text(9705), QMessageBox::Warning);
        return TReadOutcome::Refused;
    }
    return TReadOutcome::Read;
}

// Opens the link if needed, reads into the given image, and returns true only for a full read with
// access.
bool TMainForm::ReadExchangeInto(TData& image) {
    bool openedHere = false;
    if (!OpenLinkForCommand(openedHere))
        return false;
    const bool read = ReadWithAccess(image) == TReadOutcome::Read;
    CloseLinkAfterCommand(openedHere);
    UpdateMenuItems();
    return read;
}

void TMainForm::Export() {
    TKonfigurace* window = ActiveConfiguration();
    if (!window || !window->PageAcceptsInput())
        return;
    // An incomplete image is never written back; the message lists what is missing.
    if (window->Image().Incomplete()) {
        TQuestions::Inform(this, Text(2000), QString::fromStdString(IncompleteText(window->Image(), 9702)),
                           QMessageBox::Critical);
        return;
    }
    bool openedHere = false;
    if (!OpenLinkForCommand(openedHere))
        return;
    // The page's edits are stored into the image before the password and the write, so the write
    // carries them.
    window->StorePageInput();
    TData& image = window->Image();
    const std::uint8_t before = image.AccessLevel;
    AskPassword(image, Runner(), 2000, false);
    if (image.AccessLevel == Access::None) {
        // A refused password restores the previous level, so the window keeps the access it had.
        image.AccessLevel = before;
        CloseLinkAfterCommand(openedHere);
        UpdateMenuItems();
        return;
    }
    BeginTransfer(&image);
    const bool changed = WriteConfiguration(image, Runner());
    EndTransfer();
    if (changed)
        window->ReloadPage();
    // Only a write that went through to its end is logged.
    if (image.Engine().SequenceIndex >= Sequence::WriteEnd) {
        LogSiteEvent("Save params (" + LevelName(image.AccessLevel) + ")");
        KeepInHistory(image, true);
    }
    CloseLinkAfterCommand(openedHere);
    UpdateMenuItems();
}

void TMainForm::ShowDifferences(const TGridRows& rows, const QFont& font, const QPoint& position) {
    // Any earlier difference window is closed first, so at most one is shown.
    CloseDifferenceWindow();
    Differences = new TDifConf(this, Nls, rows, font);
    Differences->move(position);
    Differences->show();
}

void TMainForm::CloseDifferenceWindow() {
    // Differences is cleared through its guard once the window is deleted, so calling this twice
    // is harmless.
    if (Differences)
        delete Differences.data(); // at once: the next transfer's dialog stands where it stood
}

} // namespace zelvo
