/*
 * Runs the main MDI window. It owns the settings, the link driver and the GUI runner, hosts the
 * configuration windows, and saves the window settings on close. The constructor loads only the
 * window settings and builds the menus, toolbar and status line. The remaining settings, the
 * language, the link settings and the window's own data image wait for the first show, through
 * Activate. The driver's signals feed the status-line panels and the error messages. The driver
 * reads from the transfer image when one is set, and otherwise from the own image. Closing asks
 * each configuration window in turn and gives up at the first refusal.
 */
#include "app/TMainForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QTranslator>

#include "access/ServiceCodes.h"
#include "app/DeveloperMode.h"
#include "app/SettingsLocation.h"
#include "app/TApplication.h"
#include "config/TData.h"
#include "config/TGuiRunner.h"
#include "config/TKonfigurace.h"
#include "link/TLinkDriver.h"
#include "widgets/TQuestions.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace {

// The settings keep the stamp as days since 30 December 1899.
std::chrono::system_clock::time_point StampFromDays(double days) {
    if (days <= 0)
        return {};
    // Subtracting 25569 days moves the count to the system clock's epoch. For example, 25570 days
    // gives one day, 86400 seconds, after the epoch; zero or less means no stamp.
    const auto seconds = std::chrono::duration<double>((days - 25569.0) * 86400.0);
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(seconds));
}

} // namespace

TMainForm::TMainForm(const std::filesystem::path& programPath, const std::filesystem::path& settingsPath)
    : ProgramFolder(programPath.parent_path()), Nls(programPath.parent_path(), "Cz") {
    TSettingsLocation location = LocateSettings(programPath);
    // An explicit settings path replaces the located one and carries none of the other location
    // data.
    if (!settingsPath.empty())
        location = TSettingsLocation{settingsPath, {}, false, false};
    Config = std::make_unique<TSettings>(location, ProgramFolder);
    Driver = std::make_unique<TLinkDriver>(Nls, this);
    // Only the carrier going off is acted on; its return is ignored.
    connect(&Driver->Port(), &TComm::RlsdChanged, this, [this](bool on) {
        if (!on)
            CarrierLost();
    });
    GuiRunner = std::make_unique<TGuiRunner>(this, *this);
    SetTag(this, 0);
    setWindowTitle(QStringLiteral("Zelvo Program"));

    // Developer mode, no site, then the window settings (which also say which optional
    // commands the menu shows).
    Developer = ReadDeveloperMode();
    SiteFolder = QString::fromStdString(ProgramFolder.string()) + '/';
    Config->LoadWindowSettings();

    Mdi = new QMdiArea(this);
    setCentralWidget(Mdi);
    connect(Mdi, &QMdiArea::subWindowActivated, this, [this] { UpdateMenuItems(); });
    BuildMenus();
    BuildToolBar();
    BuildStatusLine();
    setWindowIcon(ProgramIcon());
    QApplication::setWindowIcon(windowIcon()); // the dialogs' too
    // Saved geometry wins; without it, the window is sized from the screen.
    if (Config->Main.Placed) {
        resize(Config->Main.Width, Config->Main.Height);
        move(Config->Main.Left, Config->Main.Top);
    } else {
        PlaceForFirstStart();
    }
    SplitterPos = Config->Main.XSplit;
    Stamp = StampFromDays(Config->UpdateStamp);
    UpdateCaption();

    connect(&TimerTime, &QTimer::timeout, this, &TMainForm::TimerTimeTick);
    connect(Driver.get(), &TLinkDriver::TransportShown, this, [this](const QString& name) {
        Panels[0]->setText(name);
        // The communication device can be chosen only while the link is closed; the link
        // shows its transport before it counts as open, so the menus look once it is done.
        QMetaObject::invokeMethod(
            this, [this] { UpdateMenuItems(); }, Qt::QueuedConnection);
    });
    connect(Driver.get(), &TLinkDriver::StatusShown, this, [this](const QString& text) { Panels[3]->setText(text); });
    connect(Driver.get(), &TLinkDriver::LinkError, this, [this](const QString& message) {
        TQuestions::Inform(this, windowTitle(), message, QMessageBox::Critical);
    });
    UpdateMenuItems();
}

TMainForm::~TMainForm() {
    // The frame's children go after this window's own members: nothing they signal may
    // reach the window any more.
    Mdi->disconnect(this);
    for (TKonfigurace* window : ConfigurationWindows())
        window->disconnect(this);
    // The link is closed and the driver's image references are cleared here, so the driver holds
    // no pointer to this window's image afterwards.
    Driver->CloseLink();
    Driver->SetImageSource({});
    Driver->SetMainImage(nullptr);
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    Activate();
}

void TMainForm::Activate() {
    // Only the first show does this work; every later show returns at once.
    if (Activated)
        return;
    Activated = true;
    Config->LoadSettings();
    // The accounting position is read from the settings only while no site is open.
    if (Site.Name.empty())
        Position = TLogPosition::FromStored(Config->AccLog);
    Code = QString::fromStdString(Config->Transfer.Lang);
    Nls.SetLanguage(Config->Transfer.Lang);
    TranslateWindow();
    ApplyLinkSettings();
    OwnImage = std::make_unique<TData>(TImageVariant::Light, *this);
    Driver->SetMainImage(OwnImage.get());
    // The source is a function evaluated when called, so it reflects the current TransferImage
    // each time without the driver being set again.
    Driver->SetImageSource([this]() -> TData* { return TransferImage ? TransferImage : OwnImage.get(); });
    if (auto* application = qobject_cast<TApplication*>(QApplication::instance()))
        application->SetTexts(&Nls);
    UpdateMenuItems();
}

// Without saved window settings the window opens large enough for a configuration window and
// the whole toolbar, centred; from then on the saved size and place rule.
void TMainForm::PlaceForFirstStart() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1375, 938);
    // The size is capped at four fifths of the available area. On an area 1000 pixels wide, the
    // width is at most 800, and the window is placed 100 pixels in from the area's left edge.
    const QSize size(std::min(FirstStartSize.width(), area.width() * 4 / 5),
                     std::min(FirstStartSize.height(), area.height() * 4 / 5));
    resize(size);
    move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
}

void TMainForm::ApplyLinkSettings() {
    Driver->SetSettings(Config->Link());
}

TEngineTimeouts TMainForm::Timeouts() const {
    return Driver->Timeouts();
}
void TMainForm::ResetNoiseCount() {
    Driver->ResetNoiseCount();
}
std::string TMainForm::SpeedHint() const {
    return Driver->SpeedHint();
}

void TMainForm::LineNumbersChanged(std::span<const std::uint8_t> numbers) {
    if (!OwnImage)
        return;
    auto own = OwnImage->Table(TTableId::InternalLineNumbers);
    // Copying is skipped when the numbers already are the own table. Otherwise only the shorter
    // length is copied: 10 numbers into an 8-entry table copy the first 8.
    if (numbers.data() != own.data())
        std::copy_n(numbers.begin(), std::min(numbers.size(), own.size()), own.begin());
}

QString TMainForm::Text(int id) const {
    return QString::fromStdString(Nls.GetText(id));
}

QString TMainForm::NextUntitledName() {
    // The counter is used and then increased, so each untitled window gets the next number.
    return Text(7252) + QString::number(UntitledCounter++);
}

TKonfigurace* TMainForm::NewConfigurationWindow(const QString& name) {
    auto* window = new TKonfigurace(Mdi, *this, Nls, SplitterPos, name);
    window->SetSiteName(SiteName);
    // All windows share one splitter width: a move in any window is stored and passed to the next
    // window opened.
    connect(window, &TKonfigurace::SplitterMoved, this, [this](int width) {
        SplitterPos = width;
        Config->Main.XSplit = width;
    });
    window->CloseQuestion = [this](TKonfigurace& w) { return CloseQuestion(w); };
    // The frame's window menu would also claim Ctrl+F4, and an ambiguous key closes nothing:
    // Data > Close keeps it alone.
    const QKeySequence closeKey(Qt::CTRL | Qt::Key_F4);
    if (QMenu* system = window->systemMenu())
        for (QAction* item : system->actions())
            if (item->shortcut() == closeKey)
                item->setShortcut({});
    // Deferred by a zero timer, so the menus are updated once the window has left the area's list.
    connect(window, &QObject::destroyed, this, [this] { QTimer::singleShot(0, this, [this] { UpdateMenuItems(); }); });
    Mdi->addSubWindow(window);
    window->showMaximized();
    Mdi->setActiveSubWindow(window);
    UpdateMenuItems();
    return window;
}

void TMainForm::DiscardWindow(TKonfigurace* window) {
    // A window refused before it held anything has nothing to keep: it goes without a question.
    window->CloseQuestion = nullptr;
    window->close();
}

TKonfigurace* TMainForm::ActiveConfiguration() const {
    // Falls back to the current sub-window when none is active.
    return qobject_cast<TKonfigurace*>(Mdi->activeSubWindow() ? Mdi->activeSubWindow() : Mdi->currentSubWindow());
}

QList<TKonfigurace*> TMainForm::ConfigurationWindows() const {
    QList<TKonfigurace*> windows;
    for (QMdiSubWindow* window : Mdi->subWindowList())
        if (auto* configuration = qobject_cast<TKonfigurace*>(window))
            windows.push_back(configuration);
    return windows;
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Every configuration window is closed in turn, each with its question.
    for (TKonfigurace* window : ConfigurationWindows()) {
        // A refusal stops the loop. Windows already closed stay closed, the remaining ones stay
        // open, and the main window stays too.
        if (!window->close()) {
            event->ignore();
            return;
        }
    }
    Config->Main.Width = width();
    Config->Main.Height = height();
    Config->Main.Left = x();
    Config->Main.Top = y();
    Config->Main.XSplit = SplitterPos;
    // An unset stamp is saved as 0, which StampFromDays reads back as unset.
    Config->UpdateStamp = Stamp == std::chrono::system_clock::time_point{} ? 0.0 : StampDays(Stamp);
    (void)Config->SaveWindowSettings();
    SaveAccountingPosition();
    // A pending write failure of the settings is reported once, together with the settings file's
    // path.
    if (const auto failure = Config->TakeWriteError())
        TQuestions::Inform(this, windowTitle(),
                           QString::fromStdString(Config->Location().Path.string()) + ": " +
                               QString::fromStdString(std::string(ProfileErrorText(*failure))),
                           QMessageBox::Warning);
    // The link closes only after every configuration window has closed and the settings have been
    // written.
    Driver->CloseLink();
    event->accept();
}

} // namespace zelvo
