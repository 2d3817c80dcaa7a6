/*
 * Builds the site directory window and drives it. Choosing a folder in the tree, or calling
 * ShowFolder, stores the cleaned path in Shown, reveals that folder in the tree and refills the
 * file list with the folder's configuration, site and event-log files, each tagged with its kind.
 * The selected item's kind decides which buttons are enabled and what Edit opens. Connect checks
 * the selected site file, asks for a technician log-on and, when dialling, for a number. It then
 * stores the descriptor in Picked and closes with the chosen outcome. The root shown above the
 * tree lives in the settings, which "Mark as root" writes.
 */
#include "link/TFPBX.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/TFLogos.h"
#include "app/TSettings.h"
#include "link/SiteFile.h"
#include "link/TFPBXEdit.h"
#include "link/TFPBXGr.h"
#include "link/TFPBXLog.h"
#include "link/TFPBXNums.h"
#include "text/TNLS.h"
#include "text/TProfileError.h"
#include "widgets/CenterOver.h"
#include "widgets/TModals.h"
#include "widgets/TQuestions.h"
#include "widgets/TTranslator.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace {

// Each file item keeps its TFileKind as an int under this role, and SelectedKind casts it back.
constexpr int KindRole = Qt::UserRole;

// The kind of a file by its extension, in any letter case; nothing for files of no site.
std::optional<TFPBX::TFileKind> KindOf(const QString& name) {
    // The suffix is what follows the last dot: "Site.Pbx" gives "PBX" and so Site, "a.cfg.bak"
    // gives "BAK" and no kind, and a name without a dot gives an empty suffix and no kind.
    const QString suffix = QFileInfo(name).suffix().toUpper();
    if (suffix == QLatin1String("CFG"))
        return TFPBX::TFileKind::Configuration;
    if (suffix == QLatin1String("PBX"))
        return TFPBX::TFileKind::Site;
    if (suffix == QLatin1String("LOG"))
        return TFPBX::TFileKind::EventLog;
    return std::nullopt;
}

// The final return is reached only for a value that is none of the three enumerators.
QStyle::StandardPixmap PictureOf(TFPBX::TFileKind kind) {
    switch (kind) {
    case TFPBX::TFileKind::Configuration:
        return QStyle::SP_FileIcon;
    case TFPBX::TFileKind::Site:
        return QStyle::SP_ComputerIcon;
    case TFPBX::TFileKind::EventLog:
        return QStyle::SP_FileDialogDetailedView;
    }
    return QStyle::SP_FileIcon;
}

std::filesystem::path NativePath(const QString& path) {
    return std::filesystem::path(path.toStdString());
}

} // namespace

// Every widget is built and tagged before TranslateForm runs, so the translator reaches all of
// them. The shown folder starts at the root taken from the settings.
TFPBX::TFPBX(QWidget* owner, TNLS& texts, TSettings& settings) : QDialog(owner), Nls(texts), Settings(settings) {
    setWindowTitle(QString::fromUtf8("Telefonní ústředna"));
    SetTag(this, 7000);
    RootShown = new QLabel(this);
    RootShown->setTextInteractionFlags(Qt::TextSelectableByMouse);

    FolderModel = new QFileSystemModel(this);
    // The tree lists only folders and drives; files go to the list on the right.
    FolderModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    FolderModel->setRootPath(QDir::rootPath());
    FolderTree = new QTreeView(this);
    FolderTree->setModel(FolderModel);
    // Column 0 holds the name; every other column of the model is hidden.
    for (int column = 1; column < FolderModel->columnCount(); ++column)
        FolderTree->hideColumn(column);
    FolderTree->setHeaderHidden(true);
    // The model reads folders in the background: the shown folder is revealed once the
    // folders on its way have been read.
    connect(FolderModel, &QFileSystemModel::directoryLoaded, this, [this](const QString& path) {
        // Its rows are laid out after this signal: the view can scroll to them only then.
        if (Shown.startsWith(path))
            QTimer::singleShot(0, this, [this] { RevealShown(); });
    });
    // When RevealShown sets the current index, this handler fires as well. ShowFolder's equality
    // check then returns at once, so the two calls do not loop.
    connect(FolderTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    ShowFolder(FolderModel->filePath(current));
            });

    FileList = new QTreeWidget(this);
    FileList->setHeaderHidden(true);
    FileList->setRootIsDecorated(false);
    connect(FileList, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });
    // A double click acts as Modem Auto on a site file and does nothing on other kinds.
    connect(FileList, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (SelectedKind() == TFileKind::Site)
            Connect(Modem, true);
    });

    auto* buttons = new QVBoxLayout;
    // Each button is tagged with its text id for the translator and stored in Buttons under that
    // id, where UpdateButtons and Button look it up.
    const auto add = [&](int textId, const char* caption, std::function<void()> action) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        button->setAutoDefault(false);
        SetTag(button, textId);
        connect(button, &QPushButton::clicked, this, std::move(action));
        buttons->addWidget(button);
        Buttons[textId] = button;
    };
    add(7009, "Spojit Modem Auto", [this] { Connect(Modem, true); });
    add(7001, "Spojit Modem manual", [this] { Connect(Modem, false); });
    add(7002, "Spojit lokálně", [this] { Connect(Local, false); });
    add(7004, "Upravit", [this] { Edit(); });
    add(9430, "Historie", [this] {
        if (ShowHistory && SelectedKind() == TFileKind::Site)
            ShowHistory(SelectedPath());
    });
    buttons->addSpacing(12);
    add(7007, "Vytvořit adresář", [this] { NewFolder(); });
    add(7012, "Označ za root", [this] { MarkRoot(); });
    buttons->addStretch();
    add(7008, "Opustit", [this] { reject(); });
    // The history button is also stored under id 0, the id Button's callers use for it.
    Buttons[0] = Buttons[9430];

    auto* split = new QSplitter(this);
    split->addWidget(FolderTree);
    split->addWidget(FileList);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(split, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RootShown);
    layout->addLayout(body, 1);
    resize(760, 460);

    TTranslator(texts).TranslateForm(this, true);
    RootShown->setText(Root());
    // Shown is still empty here, and a cleaned absolute path never is, so this first call always
    // passes ShowFolder's check and fills the list.
    ShowFolder(Root());
    CenterOver(owner, this);
}

// The tree can only scroll once it is visible (see RevealShown), so the reveal is queued to run
// after the show has finished.
void TFPBX::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, [this] { RevealShown(); });
}

QString TFPBX::Root() const {
    return QString::fromStdString(Settings.Main.PbxRoot);
}

QString TFPBX::Text(int id) const {
    return QString::fromStdString(Nls.GetText(id));
}

QPushButton* TFPBX::Button(int textId) const {
    const auto found = Buttons.find(textId);
    return found == Buttons.end() ? nullptr : found->second;
}

// The folder is made absolute and cleaned before the comparison, so "/sites/./a/" and "/sites/a"
// count as the same folder and choosing it again does not refill the list.
void TFPBX::ShowFolder(const QString& folder) {
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    if (clean == Shown)
        return;
    Shown = clean;
    RevealShown();
    FillFiles();
}

// The index is invalid until the model has read the folders on the way; the directoryLoaded
// handler calls this again once they are read.
void TFPBX::RevealShown() {
    const QModelIndex index = FolderModel->index(Shown);
    if (!index.isValid())
        return;
    if (FolderTree->currentIndex() != index)
        FolderTree->setCurrentIndex(index);
    // A tree expanded before it is first shown never scrolls to its rows: that waits for
    // the window to show.
    if (!FolderTree->isVisible())
        return;
    // Each ancestor up to the top is expanded, so the folder's row is laid out before scrollTo
    // runs.
    for (QModelIndex up = index; up.isValid(); up = up.parent())
        FolderTree->expand(up);
    FolderTree->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void TFPBX::FillFiles() {
    FileList->clear();
    // Hidden files are left out, as QDir leaves them without QDir::Hidden; the names come in
    // alphabetical order, as a technician looks for a customer by name.
    const QFileInfoList entries =
        QDir(Shown).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    // Files whose extension matches none of the three kinds are skipped.
    for (const QFileInfo& entry : entries) {
        const std::optional<TFileKind> kind = KindOf(entry.fileName());
        if (!kind)
            continue;
        auto* item = new QTreeWidgetItem(FileList, {entry.fileName()});
        item->setIcon(0, style()->standardIcon(PictureOf(*kind)));
        item->setData(0, KindRole, static_cast<int>(*kind));
    }
    // The first file is selected so that the buttons have a target. In an empty folder nothing is
    // selected and UpdateButtons disables all the site actions.
    if (FileList->topLevelItemCount() > 0)
        FileList->setCurrentItem(FileList->topLevelItem(0));
    UpdateButtons();
}

// Names are compared exactly, letter case included, and the first match wins.
bool TFPBX::SelectFile(const QString& name) {
    for (int i = 0; i < FileList->topLevelItemCount(); ++i)
        if (FileList->topLevelItem(i)->text(0) == name) {
            FileList->setCurrentItem(FileList->topLevelItem(i));
            return true;
        }
    return false;
}

QTreeWidgetItem* TFPBX::SelectedItem() const {
    return FileList->currentItem();
}

// With no selection this answers Configuration, which no caller treats as a site or a log, so
// every site action stays off.
TFPBX::TFileKind TFPBX::SelectedKind() const {
    const QTreeWidgetItem* item = SelectedItem();
    return item ? static_cast<TFileKind>(item->data(0, KindRole).toInt()) : TFileKind::Configuration;
}

QString TFPBX::SelectedPath() const {
    const QTreeWidgetItem* item = SelectedItem();
    return item ? QDir(Shown).filePath(item->text(0)) : QString();
}

// Edit works on site files and event logs; the connect and history buttons work only on site
// files.
void TFPBX::UpdateButtons() {
    const bool any = SelectedItem() != nullptr;
    const bool site = any && SelectedKind() == TFileKind::Site;
    const bool log = any && SelectedKind() == TFileKind::EventLog;
    Buttons[7004]->setEnabled(site || log);
    for (int id : {7009, 7001, 7002, 9430})
        Buttons[id]->setEnabled(site);
}

// Any failure, whether reading the file or describing the site, shows a warning and returns false.
bool TFPBX::CheckedSite(TPBXDesc& site, TSiteFile& contents) {
    const QString path = SelectedPath();
    if (const TProfileError error = ReadSiteFile(NativePath(path), contents); error != TProfileError::None) {
        TQuestions::Inform(this, Text(2031),
                           Text(9410).arg(path, QString::fromStdString(std::string(ProfileErrorText(error)))),
                           QMessageBox::Warning);
        return false;
    }
    // DescribeSite gets empty values for its middle two arguments, and any refusal other than None
    // shows the same message.
    if (DescribeSite(NativePath(path), contents, {}, {}, site) != TSiteRefusal::None) {
        TQuestions::Inform(this, Text(2031), Text(7512), QMessageBox::Warning);
        return false;
    }
    return true;
}

// An event log opens in the log viewer. A site file must pass CheckedSite before it is edited.
// Afterwards the list is refilled and the same file is selected again, because the refill selects
// the first file.
void TFPBX::Edit() {
    const QString path = SelectedPath();
    if (SelectedKind() == TFileKind::EventLog) {
        TFPBXLog log(this, Nls, NativePath(path));
        TModals::Run(log);
        return;
    }
    TPBXDesc site;
    TSiteFile contents;
    if (SelectedKind() != TFileKind::Site || !CheckedSite(site, contents))
        return;
    TFPBXEdit edit(this, Nls, NativePath(path));
    TModals::Run(edit);
    FillFiles();
    SelectFile(QFileInfo(path).fileName());
}

void TFPBX::NewFolder() {
    TFPBXGr ask(this, Nls);
    if (TModals::Run(ask) != QDialog::Accepted)
        return;
    QString error;
    // The new folder is made inside the shown folder, and CreateSiteFolder checks the name a
    // second time.
    if (!CreateSiteFolder(Shown, ask.Name(), error)) {
        TQuestions::Inform(this, Text(2031), Text(9405).arg(ask.Name(), error), QMessageBox::Warning);
        return;
    }
    FolderModel->setRootPath(QDir::rootPath()); // the new folder shows in the tree
    // The new folder then becomes the shown folder.
    ShowFolder(QDir(Shown).filePath(ask.Name()));
}

// This changes the setting held in memory, and the label shows the new root at once.
void TFPBX::MarkRoot() {
    Settings.Main.PbxRoot = Shown.toStdString();
    RootShown->setText(Shown);
}

// The steps stop at the first one that fails: check the site, require a number when dialling, log
// on, then pick the number. Only a full pass sets Picked and Result. done() closes the window with
// the outcome as its exit code, for example 6 for Modem.
void TFPBX::Connect(TOutcome outcome, bool dial) {
    if (SelectedKind() != TFileKind::Site)
        return;
    TPBXDesc site;
    TSiteFile file;
    if (!CheckedSite(site, file))
        return;
    if (dial && SiteNumbers(file.Numbers).empty()) {
        // Nothing to dial: the person adds a number, or connects by hand.
        TQuestions::Inform(this, Text(2031), Text(9432), QMessageBox::Warning);
        return;
    }
    TFLogos logOn(this, Nls, Settings);
    if (TModals::Run(logOn) != QDialog::Accepted)
        return;
    site.Technician = logOn.Technician().toStdString();
    if (dial) {
        TFPBXNums numbers(this, Nls, QString::fromStdString(file.Numbers), TNumbersForm::Dialling);
        // Cancel, or an empty number, leaves the window open with nothing picked.
        if (TModals::Run(numbers) != QDialog::Accepted || numbers.Number().isEmpty())
            return;
        site.Number = numbers.Number().toStdString();
    }
    Picked = site;
    Result = outcome;
    done(outcome);
}

} // namespace zelvo
