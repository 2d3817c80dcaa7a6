// The current site and its modem connection: choosing and forgetting a site (with where its
// last download of records stopped), On line, Off line, and the carrier going away.
#include <QLabel>

#include "app/TStatusClock.h"

#include "app/TMainForm.h"
#include "config/TData.h"
#include "config/TKonfigurace.h"
#include "engine/ServiceOperations.h"
#include "link/SiteFile.h"
#include "link/TFModem.h"
#include "link/TFPBX.h"
#include "link/TFPBXNums.h"
#include "link/TLinkDriver.h"
#include "widgets/TModals.h"
#include "widgets/TQuestions.h"

namespace zelvo {

namespace {

// Converts through path::string(), then QString::fromStdString, which reads the bytes as UTF-8.
QString FromPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

} // namespace

// The leaving site's position is saved first, while Site still names it, so it goes to that site's
// own file; assigning Site before this would write it into the new one.
void TMainForm::SelectSite(const TPBXDesc& site) {
    SaveAccountingPosition();
    Site = site;
    SiteName = QString::fromStdString(site.Name);
    const QString folder = FromPath(site.Folder);
    // Ensures exactly one trailing slash so paths can be appended: "C:/sites/a" becomes
    // "C:/sites/a/", and "C:/sites/a/" stays as it is.
    SiteFolder = folder.endsWith('/') ? folder : folder + '/';
    SiteTechnician = QString::fromStdString(site.Technician);
    // One exchange's buffer position is never used for another.
    Position = {true, site.AccountingPosition};
    for (TKonfigurace* window : ConfigurationWindows())
        window->SetSiteName(SiteName);
    UpdateCaption();
    UpdateMenuItems();
}

// Returns to working without a site; the position comes back from the settings file. Nothing is
// written here, so a caller that must keep the position (ModemOfflineClick) saves it first.
void TMainForm::ClearSite() {
    Site = {};
    SiteName.clear();
    SiteTechnician.clear();
    ModemSite = false;
    SiteFolder = FromPath(ProgramFolder) + '/';
    Position = TLogPosition::FromStored(Config->AccLog);
    for (TKonfigurace* window : ConfigurationWindows())
        window->SetSiteName(SiteName);
    UpdateCaption();
    UpdateMenuItems();
}

void TMainForm::SetModemSite(bool modem) {
    ModemSite = modem;
    UpdateMenuItems();
}

// Write results are ignored, so a failed save does not stop switching sites or going off line.
void TMainForm::SaveAccountingPosition() {
    const int position = Position.Stored();
    if (!Site.Name.empty()) {
        // The site's file is the place of its position; a site file that went away keeps
        // nothing, and the settings file's position is another exchange's.
        (void)WriteSiteAccountingPosition(Site.File, position);
        (void)Config->SaveAccountingPosition(true);
        return;
    }
    // Only when no site is chosen does the position belong in the settings file's AccLog.
    Config->AccLog = position;
    (void)Config->SaveAccountingPosition(false);
}

// Bit 0 of HoldFlags is the held connection; the other bits are kept, e.g. 0b110 held becomes
// 0b111. Because an unchanged state returns early, the log records only real changes.
void TMainForm::HoldModem(bool held) {
    if (held == static_cast<bool>(HoldFlags & 1))
        return;
    LogSiteEvent(held ? QStringLiteral("Modem online") : QStringLiteral("Modem offline"));
    SetHoldFlags(static_cast<std::uint8_t>(held ? HoldFlags | 1 : HoldFlags & ~1));
}

void TMainForm::ShowModemPanels(bool shown) {
    // A width of zero hides the clock and the third panel without removing them.
    Clock->setFixedWidth(shown ? 68 : 0);
    Panels[2]->setFixedWidth(shown ? 132 : 0);
}

// Mode 0 passes a default-constructed action. A non-zero mode with no command dials the site, with
// pulse dialling when tone is off; with a command, it sends that command. Only a dialog result of
// 1 counts as success.
bool TMainForm::RunModemDialog(int mode, const std::string& command) {
    TModemAction action;
    if (mode != 0 && command.empty()) {
        const TSettings::TCommunication& comm = Config->Comm;
        action.Kind = TModemAction::TKind::DialSite;
        action.Command = comm.ModemUsePrefix ? comm.ModemPrefix : std::string();
        action.Init = comm.ModemInit;
        action.Pulse = !comm.ModemTone;
        action.SiteNumber = Site.Number;
    } else if (mode != 0) {
        action.Kind = TModemAction::TKind::Command;
        action.Command = command;
    }
    TFModem dialog(this, Nls, Driver->Port(), action, [this](const QString& line) { LogSiteEvent(line); });
    TModals::Run(dialog);
    return dialog.Result() == 1;
}

bool TMainForm::GoOnline() {
    if (!Driver->OpenLink(TTransportCode::Modem)) {
        LogSiteEvent(QStringLiteral("Modem cannot open"));
        return false;
    }
    // If dialling fails, the site is forgotten unless it is a modem site. FilePBXClick sets
    // ModemSite before calling here, so a site chosen for the modem stays selected after a failed
    // dial.
    if (!RunModemDialog(1)) {
        Driver->CloseLink();
        if (!ModemSite)
            ClearSite();
        return false;
    }
    bool answered = true;
    if (Site.Number.empty()) {
        // A manual connection: the person calls the site, and the modem answers when they say so.
        TSiteFile file;
        (void)ReadSiteFile(Site.File, file);
        TFPBXNums numbers(this, Nls, QString::fromStdString(file.Numbers), TNumbersForm::Informative);
        // Because of short-circuit evaluation, ATA is sent only when the person accepted the
        // numbers form.
        answered = TModals::Run(numbers) == QDialog::Accepted && RunModemDialog(1, "ATA");
    }
    bool sent = false;
    if (answered) {
        BeginTransfer(&MainImage());
        sent = SendSiteData(MainImage(), Runner(), SiteDataOf(Site));
        EndTransfer();
    }
    if (!answered || !sent) {
        // The hang-up result is ignored; the link is closed either way.
        RunModemDialog(0);
        Driver->CloseLink();
        return false;
    }
    HoldModem(true);
    ShowModemPanels(true);
    Panels[2]->setText(QString::fromStdString(Site.ExchangeNumber) + Text(7514));
    return true;
}

// A click while held drops the hold before hanging up and restores it if the hang-up fails, so the
// hold bit ends up matching the line.
void TMainForm::ModemOnlineClick() {
    if (Site.Name.empty() || !ModemSite)
        return;
    if (!(HoldFlags & 1)) {
        GoOnline();
        UpdateMenuItems();
        return;
    }
    HoldModem(false);
    if (RunModemDialog(0)) {
        Driver->CloseLink();
        Panels[2]->setText(QString::fromStdString(Site.ExchangeNumber) + Text(7515));
    } else {
        HoldModem(true);
    }
    UpdateMenuItems();
}

void TMainForm::ModemOfflineClick() {
    if (HoldFlags & 1) {
        HoldModem(false);
        // A failed hang-up keeps both the hold and the site.
        if (!RunModemDialog(0)) {
            HoldModem(true);
            UpdateMenuItems();
            return;
        }
        Driver->CloseLink();
    }
    ShowModemPanels(false);
    // Saved while Site still names the site, so ClearSite then reads the settings file's own
    // position.
    SaveAccountingPosition();
    ClearSite(); // the menus with it
}

// The site stays selected, but the link is neither closed nor are the menus refreshed here;
// CarrierLost adds both.
void TMainForm::ModemConnectionLost() {
    if (!(HoldFlags & 1))
        return;
    ShowModemPanels(false);
    HoldModem(false);
    ModemSite = false;
}

void TMainForm::CarrierLost() {
    if (!(HoldFlags & 1))
        return;
    ModemConnectionLost();
    Driver->CloseLink();
    UpdateMenuItems();
}

void TMainForm::FilePBXClick() {
    if (HoldFlags & 1)
        return; // a held connection is hung up first (Off line)
    TFPBX directory(this, Nls, *Config);
    // The history stays open beside the windows it opens, which the directory, being modal,
    // would hold back: the directory makes way for it.
    QString historyOf;
    // Rejecting the directory makes its outcome neither Modem nor Local, so after the history is
    // shown the function returns at the next test.
    directory.ShowHistory = [&](const QString& siteFile) {
        historyOf = siteFile;
        directory.reject();
    };
    const int outcome = TModals::Run(directory);
    if (!historyOf.isEmpty())
        ShowSiteHistory(historyOf);
    if (outcome != TFPBX::Modem && outcome != TFPBX::Local) {
        UpdateMenuItems();
        return;
    }
    const TPBXDesc& chosen = directory.Site();
    // Choosing the same site file again reselects it without asking; only a switch to a different
    // file needs a Yes.
    if (!Site.Name.empty() && Site.File != chosen.File &&
        TQuestions::Ask(this, Text(7319), Text(7509), QMessageBox::Yes | QMessageBox::No, QMessageBox::Question) !=
            QMessageBox::Yes)
        return;
    SelectSite(chosen);
    SetModemSite(outcome == TFPBX::Modem);
    // A failed GoOnline leaves this site chosen, because ModemSite is already true.
    if (outcome == TFPBX::Modem)
        GoOnline();
    UpdateMenuItems();
}

} // namespace zelvo
