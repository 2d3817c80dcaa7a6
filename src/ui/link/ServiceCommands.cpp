// The service commands of the Data menu: resets, the clock, the software uploads, the hex
// conversion and the ISDN modules. Each opens the link unless it is held, runs its operation
// on the main window's image or the active configuration's, and closes the link again.
#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include "app/TMainForm.h"
#include "config/ExchangeClock.h"
#include "config/TData.h"
#include "config/TKonfigurace.h"
#include "engine/PasswordQuestions.h"
#include "engine/ServiceOperations.h"
#include "engine/TDialogStyle.h"
#include "engine/TTransferEngine.h"
#include "link/TFReset.h"
#include "link/TFSetISDN.h"
#include "link/TTimeForm.h"
#include "text/TextArgs.h"
#include "upload/HexConversion.h"
#include "widgets/TFileDialogs.h"
#include "widgets/TModals.h"
#include "widgets/TQuestions.h"

namespace zelvo {

namespace {

// The command's link: opened here unless something holds it, closed again at the end, and
// the menus brought up to date whatever happened.
class TLinkFrame {
public:
    // Open says whether the command may go on. OpenedHere is passed both to OpenLinkForCommand and
    // to CloseLinkAfterCommand.
    explicit TLinkFrame(TMainForm& form) : Form(form) { Open = form.OpenLinkForCommand(OpenedHere); }
    // Runs on every return of the command, even when the link did not open: it closes the link
    // only when Open, and always updates the menus.
    ~TLinkFrame() {
        if (Open)
            Form.CloseLinkAfterCommand(OpenedHere);
        Form.UpdateMenuItems();
    }
    // Every command returns at once when this is false.
    bool Open = false;

private:
    TMainForm& Form;
    bool OpenedHere = false;
};

// The transfer image for the length of one operation.
class TTransferOf {
public:
    // Begins the transfer on the given image and ends it when the object leaves scope. Commands
    // put it in an inner block when a dialog or another transfer must come after it.
    TTransferOf(TMainForm& form, TData& image) : Form(form) { form.BeginTransfer(&image); }
    ~TTransferOf() { Form.EndTransfer(); }

private:
    TMainForm& Form;
};

} // namespace

QString TMainForm::ServiceFolder() const {
    // The site's own folder when a site is chosen, otherwise FileFolder.
    return SiteName.isEmpty() ? FileFolder() : SiteFolder;
}

bool TMainForm::AskReset() {
    // Only a Yes answer confirms; No or closing the question gives false.
    return TQuestions::Ask(this, Text(7257), Text(7400), QMessageBox::Yes | QMessageBox::No, QMessageBox::Question) ==
           QMessageBox::Yes;
}

bool TMainForm::IdentifyWithSupervisor(int titleTextId) {
    TData& image = MainImage();
    // Cleared first so that a level left from before cannot pass the check at the end.
    image.AccessLevel = Access::None;
    const TTransferOf transfer(*this, image);
    if (!Identify(image, Runner(), Text(7100).toStdString()))
        return false;
    // A long identity grants the supervisor level with no password; otherwise the password
    // question sets the level. Either way the transfer stays open until the function returns.
    if (image.Engine().LongIdentity)
        image.AccessLevel = Access::Supervisor;
    else
        AskPassword(image, Runner(), titleTextId, true);
    // True for any level but None, so a level below the supervisor's also passes.
    return image.AccessLevel != Access::None;
}

bool TMainForm::RunReset(std::uint8_t kind, std::chrono::system_clock::time_point when) {
    TData& image = MainImage();
    const TTransferOf transfer(*this, image);
    return Reset(image, Runner(), kind, when);
}

// Returns true whenever the dialog ends with Yes, whether or not the reset succeeds; false only
// when it ends otherwise.
bool TMainForm::ResetFromDialog() {
    TFReset dialog(this, Nls, std::chrono::system_clock::now());
    if (TModals::Run(dialog) != static_cast<int>(TModalResult::Yes))
        return false;
    const std::uint8_t kind = dialog.Kind();
    // A timed boot leaves the modem connection as it is until its time comes.
    if (RunReset(kind, dialog.When()) && kind != ResetKind::Timed)
        ModemConnectionLost();
    return true;
}

void TMainForm::FileResetClick() {
    // Asked before the link is opened, so declining never touches the link.
    if (!AskReset())
        return;
    const TLinkFrame link(*this);
    if (!link.Open)
        return;
    // This reset needs a supervisor identification first; a failed identification skips the reset.
    if (IdentifyWithSupervisor(7106) && RunReset(ResetKind::Plain))
        ModemConnectionLost();
}

void TMainForm::FileResetBOOTClick() {
    if (!AskReset())
        return;
    const TLinkFrame link(*this);
    if (!link.Open)
        return;
    // Set on the image before the boot-loader reset runs; no identification comes before this
    // reset.
    MainImage().Service.ExternalFlash = true;
    if (RunReset(ResetKind::BootLoader))
        ModemConnectionLost();
}

void TMainForm::BootFLASHClick() {
    const TLinkFrame link(*this);
    if (!link.Open)
        return;
    BootFromFlash();
}

void TMainForm::BootFromFlash() {
    TData& image = MainImage();
    bool identified = false;
    {
        // The transfer ends with this block, before the reset dialog and before RunReset begins a
        // transfer of its own.
        const TTransferOf transfer(*this, image);
        identified = Identify(image, Runner(), Text(7100).toStdString());
    }
    if (identified)
        ResetFromDialog();
}

void TMainForm::FileSynchroClick() {
    const TLinkFrame link(*this);
    if (!link.Open)
        return;
    TData& image = MainImage();
    bool read = false;
    {
        // Read in its own transfer, which ends before the time dialog is shown.
        const TTransferOf transfer(*this, image);
        read = ReadClock(image, Runner());
    }
    if (!read)
        return;
    const std::optional<TLocalTime> exchange = DecodeExchangeClock(image.Service.ExchangeClock);
    // An exchange clock that does not decode to a time gets a warning and no dialog.
    if (!exchange) {
        TQuestions::Inform(this, Text(7105), Text(9360), QMessageBox::Warning);
        return;
    }
    // The dialog gets the exchange's time and a function giving the computer's time now. The clock
    // is set only when the dialog ends with OK, in a new transfer.
    TTimeForm dialog(this, Nls, *exchange, [] { return std::chrono::system_clock::now(); });
    if (TModals::Run(dialog) != static_cast<int>(TModalResult::OK))
        return;
    const TTransferOf transfer(*this, image);
    SetClock(image, Runner());
}

void TMainForm::SpeedButtonUploadClick(bool externalFlash) {
    const TLinkFrame link(*this);
    if (!link.Open)
        return;
    TData& image = MainImage();
    // Set on the image before identifying, and left so for the upload.
    image.Service.ExternalFlash = externalFlash;
    if (!IdentifyWithSupervisor(7111))
        return;
    const QString file = TFileDialogs::OpenFileName(this, ServiceFolder(), Text(7314) + "|" + Text(7312));
    // With no file chosen the command ends with nothing sent; the link frame still closes the
    // link.
    if (file.isEmpty())
        return;
    TUploadResult result = TUploadResult::NothingSent;
    {
        const TTransferOf transfer(*this, image);
        // The transfer ends before the result is acted on, since each follow-up below opens its
        // own.
        result = UploadPacked(image, Runner(), QDir::toNativeSeparators(file).toStdString());
    }
    switch (result) {
    case TUploadResult::NeedsBootLoader:
        // The && means the reset runs only on Yes, and the connection counts as lost only if that
        // reset succeeds.
        if (TQuestions::Ask(this, Text(7319), Text(7318), QMessageBox::Yes | QMessageBox::No, QMessageBox::Question) ==
                QMessageBox::Yes &&
            RunReset(ResetKind::BootLoader))
            ModemConnectionLost();
        return;
    case TUploadResult::LoadedToFlash:
        // Identifies again and offers the reset dialog, as the boot-from-flash command does.
        BootFromFlash();
        return;
    case TUploadResult::Loaded:
        // The new software runs only after a reset: offered at once, in the transfer dialog's look.
        if (Runner().AskYesNo({Text(7405).toStdString(), Text(7406).toStdString(), DialogStyle::YesNoMessage, 1, {}}))
            ResetFromDialog();
        return;
    case TUploadResult::Cancelled:
    // Nothing to follow up.
    case TUploadResult::NothingSent:
        return;
    }
}

// Needs no link: it only converts a chosen file on this computer.
void TMainForm::FileHexClick() {
    const QString file =
        TFileDialogs::OpenFileName(this, ServiceFolder(), Text(7310) + "|" + Text(7311) + "|" + Text(7312));
    if (file.isEmpty())
        return;
    const std::filesystem::path input = QDir::toNativeSeparators(file).toStdString();
    std::filesystem::path output = input;
    // The output takes the input's name with .bin: "fw.hex" gives "fw.bin", and a name with no
    // extension gets .bin added. An input already ending in .bin gives its own name back.
    output.replace_extension(".bin");
    const THexConversionResult result = ConvertHexFiles(input, output);
    switch (result.Status) {
    case THexConversion::Ok:
        TQuestions::Inform(this, Text(7316), Text(7315), QMessageBox::Information);
        return;
    case THexConversion::BadRecord:
        // Names the file the result reports under the bad-record text.
        TQuestions::Inform(this, Text(2031), Text(2041) + "\n" + QString::fromStdString(result.File.string()),
                           QMessageBox::Critical);
        return;
    case THexConversion::WriteFailed:
        // Names the output path and the reason the result gives.
        TQuestions::Inform(this, Text(2031),
                           Text(2042) + "\n" + QString::fromStdString(output.string() + ": " + result.Reason),
                           QMessageBox::Critical);
        return;
    case THexConversion::SameFile:
        TQuestions::Inform(this, Text(2031), Text(9359), QMessageBox::Critical);
        return;
    }
}

void TMainForm::FileUploadISDNClick() {
    // Works on the active configuration's image, not the main one; with no configuration window
    // nothing happens.
    TKonfigurace* window = ActiveConfiguration();
    if (!window)
        return;
    TData& image = window->Image();
    const QString file = TFileDialogs::OpenFileName(this, ServiceFolder(), Text(7314) + "|" + Text(7312));
    if (file.isEmpty())
        return;
    std::uint8_t modules = 255;
    // The module dialog is shown only for more than two ISDN channels; otherwise modules keeps
    // 255. Cancelling the dialog ends the command before any password or link.
    if (image.IsdnChannelCount() > 2) {
        TFSetISDN dialog(this, Nls, image.IsdnChannelCount());
        if (TModals::Run(dialog) != QDialog::Accepted)
            return;
        modules = dialog.Selection();
    }
    // The level asked for here is the upload's only: the window keeps the one it had.
    const std::uint8_t before = image.AccessLevel;
    // The password is asked before the link opens, and the link is opened only when some level was
    // granted.
    AskPassword(image, Runner(), 2016, false);
    const bool granted = image.AccessLevel != Access::None;
    if (granted) {
        const TLinkFrame link(*this);
        if (link.Open) {
            image.Service.IsdnModuleMask = modules;
            const TTransferOf transfer(*this, image);
            UploadIsdn(image, Runner(), QDir::toNativeSeparators(file).toStdString());
        }
    }
    // Runs on every path past the password, after the link frame has closed. The menus are updated
    // again so they follow the restored level.
    image.AccessLevel = before;
    UpdateMenuItems();
}

void TMainForm::FileTraceClick() {
    // The link is opened before the window is checked; with no configuration the frame closes it
    // again on return.
    const TLinkFrame link(*this);
    TKonfigurace* window = ActiveConfiguration();
    if (!link.Open || !window)
        return;
    TData& image = window->Image();
    // Unlike ServiceFolder, this falls back to the current directory rather than FileFolder.
    const QString folder = SiteName.isEmpty() ? QDir::currentPath() : SiteFolder;
    TTraceOutcome outcome;
    {
        const TTransferOf transfer(*this, image);
        outcome = TraceIsdn(image, Runner(), QDir::toNativeSeparators(folder).toStdString());
    }
    // A trace that did not run shows nothing.
    if (!outcome.Ran)
        return;
    if (!outcome.Failure.empty()) {
        // The warning names Trace.tmp in the chosen folder and the failure, as the text's two
        // arguments.
        const std::string kept = (std::filesystem::path(folder.toStdString()) / "Trace.tmp").string();
        TQuestions::Inform(this, Text(2031),
                           QString::fromStdString(WithArgs(Text(9358).toStdString(), {kept, outcome.Failure})),
                           QMessageBox::Warning);
        return;
    }
    // On success the status panel at index 3 shows the text with the kept file's path.
    Panels[3]->setText(QString::fromStdString(WithArgs(Text(9357).toStdString(), {outcome.Kept.string()})));
}

} // namespace zelvo
