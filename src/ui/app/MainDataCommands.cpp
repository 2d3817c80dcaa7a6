// New, Open, Save, Save As, the closing question, Print current window, Factory values,
// the older-file command and Change user.
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMdiArea>
#include <QStandardPaths>

#include "app/TFFile.h"
#include "app/TMainForm.h"
#include "config/TData.h"
#include "config/TFCompare.h"
#include "config/TKonfigurace.h"
#include "editors/TDForm.h"
#include "engine/PasswordQuestions.h"
#include "engine/TransferOperations.h"
#include "file/ConfigFile.h"
#include "widgets/ApplicationPrinter.h"
#include "widgets/TFileDialogs.h"
#include "widgets/TQuestions.h"

namespace zelvo {

namespace {
std::filesystem::path NativePath(const QString& path) {
    return std::filesystem::path(path.toStdString());
}
} // namespace

// The window exists before access is asked, so a refused level leaves nothing behind but the
// discarded window.
void TMainForm::NewConfiguration() {
    TKonfigurace* window = NewConfigurationWindow(NextUntitledName());
    AskAccess(window->Image(), Runner(), false);
    if (window->Image().AccessLevel == Access::None) {
        DiscardWindow(window);
        return;
    }
    window->ReloadPage();
    window->SetStatus(QStringLiteral("---"), QString());
    UpdateMenuItems();
}

// With asItsFile false, the window gets an untitled name and no file of its own, so its first Save
// goes through Save As. It returns null after discarding the window when loading fails or grants
// no access.
TKonfigurace* TMainForm::OpenConfigFile(const QString& path, bool asItsFile) {
    TKonfigurace* window = NewConfigurationWindow(asItsFile ? path : NextUntitledName());
    const TFileResult result = LoadFile(window->Image(), NativePath(path), Runner());
    if (!result.Ok() || window->Image().AccessLevel == Access::None) {
        DiscardWindow(window);
        UpdateMenuItems();
        return nullptr;
    }
    if (asItsFile) {
        window->SetFile(path);
        RememberFolder(path);
    }
    window->ReloadPage();
    window->SetStatus(QStringLiteral("---"), QString());
    UpdateMenuItems();
    return window;
}

// Tries the site folder first, then the last folder when it still exists, then the documents
// folder, then home. Apart from the site folder, the result always ends in a slash: a last folder
// "/home/a/cfg" comes back as "/home/a/cfg/".
QString TMainForm::FileFolder() const {
    if (!SiteName.isEmpty())
        return SiteFolder;
    const QString last = QString::fromStdString(Config->Main.LastFolder);
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last.endsWith('/') ? last : last + '/';
    // Never the program's own folder: an installed program's folder is not the user's.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QFileInfo(documents).isDir())
        documents = QDir::homePath();
    return documents + '/';
}

// The folder stored is the absolute folder of the path; a failed settings write is not reported
// here.
void TMainForm::RememberFolder(const QString& path) {
    if (!SiteName.isEmpty())
        return; // a site's files live in the site's folder
    (void)Config->SaveLastFolder(QFileInfo(path).absolutePath().toStdString());
}

// The other-folder choice opens a second, ordinary file dialog starting in the same folder.
void TMainForm::Open() {
    TFFile chooser(this, Nls, true, FileFolder());
    switch (chooser.Choose()) {
    case TFFile::TChoice::Nothing:
        return;
    case TFFile::TChoice::File:
        OpenConfigFile(chooser.Path);
        return;
    case TFFile::TChoice::OtherFolder: {
        const QString path = TFileDialogs::OpenFileName(this, FileFolder(), Text(7313));
        if (!path.isEmpty())
            OpenConfigFile(path);
        return;
    }
    }
}

// The file is converted by LoadOldestFile; on failure or refused access the window is discarded
// just as in OpenConfigFile.
void TMainForm::OpenOlderFile() {
    const QString path = TFileDialogs::OpenFileName(this, FileFolder(), Text(7313));
    if (path.isEmpty())
        return;
    TKonfigurace* window = NewConfigurationWindow(path);
    const TFileResult result = LoadOldestFile(window->Image(), NativePath(path), Runner());
    if (!result.Ok() || window->Image().AccessLevel == Access::None) {
        DiscardWindow(window);
        UpdateMenuItems();
        return;
    }
    // The converted configuration is not in that file's format: Save asks where to put it.
    window->SetName(QFileInfo(path).fileName());
    // SetName without SetFile leaves the window with no file of its own, so HasFile stays false.
    window->ReloadPage();
    window->SetStatus(QStringLiteral("---"), QString());
    UpdateMenuItems();
}

// Empty when no site is chosen, and Save As then proposes no name; with a site the name is the
// site, a space, today's short date and ".cfg".
QString TMainForm::ProposedFileName() const {
    if (SiteName.isEmpty())
        return {};
    QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    // A date's separators may not stand in a file name.
    for (const QChar unsafe : {QChar('/'), QChar('\\'), QChar(':')})
        date.replace(unsafe, '-');
    return SiteName + ' ' + date + ".cfg";
}

// True at once when the image is complete; otherwise only a Yes to the warning lets the save go
// on.
bool TMainForm::SaveIncompleteAsked(TKonfigurace& window) {
    if (!window.Image().Incomplete())
        return true;
    return TQuestions::Ask(this, Text(2010), QString::fromStdString(IncompleteText(window.Image(), 9703)),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning) == QMessageBox::Yes;
}

TMainForm::TSaveOutcome TMainForm::SaveWindow(TKonfigurace& window) {
    // A window without a file of its own goes through Save As, whatever its name reads.
    if (!window.HasFile())
        return SaveWindowAs(window);
    if (!window.PageAcceptsInput() || !SaveIncompleteAsked(window))
        return TSaveOutcome::Cancelled;
    // The page's edits go into the image only after both checks passed, so a cancelled save leaves
    // them on the page.
    window.StorePageInput();
    const TFileResult result = SaveFile(window.Image(), NativePath(window.Name()), Runner());
    // Cancellation inside the file routine is kept apart from failure, so CloseQuestion does not
    // treat it as one.
    if (result.Status == TFileStatus::Cancelled)
        return TSaveOutcome::Cancelled;
    return result.Ok() ? TSaveOutcome::Saved : TSaveOutcome::Failed;
}

TMainForm::TSaveOutcome TMainForm::SaveWindowAs(TKonfigurace& window) {
    if (!window.PageAcceptsInput() || !SaveIncompleteAsked(window))
        return TSaveOutcome::Cancelled;
    const QString proposed = ProposedFileName();
    const QString folder = FileFolder();
    const QString path = TFileDialogs::SaveFileName(this, folder, proposed.isEmpty() ? QString() : folder + proposed,
                                                    Text(7313), QStringLiteral("cfg"));
    if (path.isEmpty())
        return TSaveOutcome::Cancelled;
    window.StorePageInput();
    const TFileResult result = SaveFile(window.Image(), NativePath(path), Runner());
    if (result.Status == TFileStatus::Cancelled)
        return TSaveOutcome::Cancelled;
    if (!result.Ok())
        return TSaveOutcome::Failed;
    // The file and folder are recorded only after a successful save, so a failed one keeps the
    // window's earlier file.
    window.SetFile(path);
    RememberFolder(path);
    return TSaveOutcome::Saved;
}

// True lets the window close; answering No closes it without saving.
bool TMainForm::CloseQuestion(TKonfigurace& window) {
    const QString text = Text(7510) + '\n' + window.windowTitle();
    if (TQuestions::Ask(this, Text(7319), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question) !=
        QMessageBox::Yes)
        return true;
    // A save that failed (a full disk, no permission) keeps the window, so no edit is lost.
    return SaveWindow(window) != TSaveOutcome::Failed;
}

void TMainForm::PrintActive() {
    if (TKonfigurace* window = ActiveConfiguration())
        window->PrintPage(ApplicationPrinter());
}

void TMainForm::FactoryValues() {
    TKonfigurace* window = ActiveConfiguration();
    if (!window)
        return;
    if (TQuestions::Ask(this, Text(7257), Text(7256), QMessageBox::Yes | QMessageBox::No, QMessageBox::Question) !=
        QMessageBox::Yes)
        return;
    // The page is reloaded so that it shows the image's new values instead of the old input.
    window->Image().SetFactoryValues(true);
    window->ReloadPage();
}

void TMainForm::ChangeUser() {
    TKonfigurace* window = ActiveConfiguration();
    if (!window)
        return;
    // The page's edits belong to the level that made them: they are stored before it changes.
    if (!window->PageAcceptsInput())
        return;
    window->StorePageInput();
    // Busy stays set while the question runs; ChooseCommunicationDevice leaves the images' answer
    // time-outs alone while it is set.
    Busy = true;
    AskAccess(window->Image(), Runner(), true);
    window->ReloadPage();
    Busy = false;
    UpdateMenuItems();
}

void TMainForm::CompareConfigurations() {
    // Made once, with whichever configuration is active at that moment; later calls only bring it
    // to the front.
    if (!Comparison) {
        Comparison = new TFCompare(*this, ActiveConfiguration());
        Comparison->show();
    }
    Comparison->raise();
    Comparison->activateWindow();
}

// The folder is remembered whenever the load succeeds, yet the result is false when no access
// level was granted.
bool TMainForm::LoadFileInto(TData& image, const QString& path) {
    const TFileResult result = LoadFile(image, NativePath(path), Runner());
    if (result.Ok())
        RememberFolder(path);
    return result.Ok() && image.AccessLevel != Access::None;
}

QString TMainForm::AskConfigurationFile() {
    return TFileDialogs::OpenFileName(this, FileFolder(), Text(7313));
}

} // namespace zelvo
