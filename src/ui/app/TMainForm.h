// The main window: a multiple-document frame whose document windows are configuration
// windows. It owns what lives once per run: the settings file, the language texts, the link
// to the exchange (with the poll timer), a light image of its own for work without a
// configuration window, the menu, the toolbar, the status line and the clock/blink timer.
// It is the engine host of every image it makes.
//
// Start-up order: construction reads the window settings and developer mode; the first
// activation reads the other settings, loads the language and makes the main image. Closing
// closes every configuration window (each may ask to save), then writes the settings.
#pragma once

#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>

#include "app/TSettings.h"
#include "config/TDialogHost.h"
#include "config/TDifConf.h"
#include "config/TFCompare.h"
#include "link/TPBXDesc.h"
#include "text/TNLS.h"

class QActionGroup;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;
class QTranslator;

namespace zelvo {

class TData;
class TFHistory;
class TKonfigurace;
class TLinkDriver;
class TOperationRunner;
class TStatusClock;

class TMainForm : public QMainWindow, public TDialogHost {
    Q_OBJECT
public:
    // programPath: the program file; the settings file and the language files are found
    // from it. settingsPath, when given, is used instead of the located settings file.
    explicit TMainForm(const std::filesystem::path& programPath, const std::filesystem::path& settingsPath = {});
    ~TMainForm() override;

    // The work of the first activation; showing the window runs it, tests may call it.
    void Activate();

    // TEngineHost
    const TNLS& Texts() const override { return Nls; }
    TEngineTimeouts Timeouts() const override;
    bool DeveloperMode() const override { return Developer; }
    void ResetNoiseCount() override;
    std::string SpeedHint() const override;
    void LineNumbersChanged(std::span<const std::uint8_t> numbers) override;
    std::chrono::system_clock::time_point& UpdateStamp() override { return Stamp; }
    TLogPosition& LogPosition() override { return Position; }
    void ShowHelpTopic(int topic) override;
    void ShowDifferences(const TGridRows& rows, const QFont& font, const QPoint& position) override;
    void CloseDifferenceWindow() override;
    // The difference window while it is open.
    TDifConf* DifferenceWindow() const { return Differences; }

    // The site the work is for, as the site directory describes it. Choosing one first keeps
    // where the old site's download of records stopped, then takes the new site's position;
    // forgetting it goes back to the settings file's position.
    void SelectSite(const TPBXDesc& site);
    void ClearSite();
    const TPBXDesc& CurrentSite() const { return Site; }
    // The current site is reached by modem (chosen so in the site directory).
    void SetModemSite(bool modem);
    bool IsModemSite() const { return ModemSite; }
    const QString& CurrentSiteName() const { return SiteName; }

    // Commands.
    void Import();
    void Export();
    // The service commands of the Data menu and the speed bar.
    void FileResetClick();
    void FileResetBOOTClick();
    void BootFLASHClick();
    void FileSynchroClick();
    void SpeedButtonUploadClick(bool externalFlash);
    void FileHexClick();
    void FileUploadISDNClick();
    void FileTraceClick();
    // The site directory and what its result asks for.
    void FilePBXClick();
    // The modem buttons: On line dials the current site (or hangs up a held connection),
    // Off line hangs up and forgets the site. Disconnect exchange is Off line.
    void ModemOnlineClick();
    void ModemOfflineClick();
    // The site's history, for the current site or a site file of the directory.
    void ShowSiteHistory(const QString& siteFile);
    TFHistory* HistoryWindow() const;
    // Keeps where the last download of records stopped: in the current site's file, else in
    // the settings file; the root of the sites goes to the settings file either way.
    void SaveAccountingPosition();
    void NewConfiguration();
    void Open();
    // A new window with the file's configuration (through its access question); null when it
    // was not opened. Without asItsFile the window has no file yet and saving asks where.
    TKonfigurace* OpenConfigFile(const QString& path, bool asItsFile = true);
    void OpenOlderFile();
    enum class TSaveOutcome { Saved, Cancelled, Failed };
    TSaveOutcome SaveWindow(TKonfigurace& window);
    TSaveOutcome SaveWindowAs(TKonfigurace& window);
    void PrintActive();
    // The comparison window, for the active configuration window.
    void CompareConfigurations();
    TFCompare* CompareWindow() const { return Comparison; }
    // Reads the whole configuration from the exchange into an image that is no window's, with
    // the password question; false (the reason shown) unless it went through with access.
    bool ReadExchangeInto(TData& image);
    // Loads a file into an image that is no window's; false (the reason shown) unless it loaded
    // with access.
    bool LoadFileInto(TData& image, const QString& path);
    // Asks for a configuration file where Open starts; empty when none was chosen.
    QString AskConfigurationFile();
    void FactoryValues();
    void ChangeUser();
    // The communication dialog; its OK saves the settings and gives them to the link.
    void ChooseCommunicationDevice();
    void SetLanguage(const QString& code);
    void ShowAbout();
    void ShowHelp(const QString& page);
    // The size the window opens at when no size was saved (a smaller screen gets 80 %).
    static constexpr QSize FirstStartSize{1100, 750};
    // The program's own icon, for every window.
    static QIcon ProgramIcon();
    // The help page of the current language.
    QString HelpFile(const QString& page) const;

    void UpdateMenuItems();
    void UpdateCaption();
    // Opens the local transport when nothing holds the link; false when that fails.
    bool OpenLinkForCommand(bool& openedHere);
    void CloseLinkAfterCommand(bool openedHere);
    // The image the link serves during a transfer: the main image (null) or a window's.
    void BeginTransfer(TData* image);
    void EndTransfer();
    void LogSiteEvent(const QString& message);
    // Reasons to keep the link open between commands: 1 the modem connection, 20 the panel.
    // The clock and blink timer runs exactly while one is set.
    void SetHoldFlags(std::uint8_t flags);
    std::uint8_t Holds() const { return HoldFlags; }
    bool ClockRunning() const { return TimerTime.isActive(); }

    TKonfigurace* NewConfigurationWindow(const QString& name);
    void DiscardWindow(TKonfigurace* window);
    TKonfigurace* ActiveConfiguration() const;
    QList<TKonfigurace*> ConfigurationWindows() const;
    QString NextUntitledName();

    // Parts for tests and for the commands of later windows.
    TSettings& Settings() { return *Config; }
    TNLS& Language() { return Nls; }
    TLinkDriver& Link() { return *Driver; }
    TData& MainImage() { return *OwnImage; }
    QMdiArea* Area() const { return Mdi; }
    QAction* Action(int tag) const;
    QLabel* StatusPanel(int index) const;
    TOperationRunner& Runner() { return *GuiRunner; }
    bool IsBusy() const { return Busy; }
    int SplitterPosition() const { return SplitterPos; }
    const QString& LanguageCode() const { return Code; }
    bool IsDeveloperMode() const { return Developer; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void PlaceForFirstStart();
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusLine();
    void ApplyLinkSettings();
    void TranslateWindow();
    void TimerTimeTick();
    bool CloseQuestion(TKonfigurace& window);
    // A whole read into image, then the question of the access it is opened at (a refusal is
    // told); the link is the caller's.
    enum class TReadOutcome { Read, Incomplete, Refused };
    TReadOutcome ReadWithAccess(TData& image);
    // An incomplete configuration is saved only when the person says so.
    bool SaveIncompleteAsked(TKonfigurace& window);
    QString Text(int id) const;
    // Parts of the service commands.
    QString ServiceFolder() const; // where their file dialogs start: the site's folder first
    bool AskReset();
    // The held modem connection is over (the exchange was reset, the carrier went): the site
    // is no longer reached by modem and the modem's panels go.
    void ModemConnectionLost();
    // Sets or clears the held modem connection, with its line in the site's event log.
    void HoldModem(bool held);
    // The status line's clock and production-number panels, shown while a modem site is in use.
    void ShowModemPanels(bool shown);
    // The modem dialog; true when it succeeded.
    bool RunModemDialog(int mode, const std::string& command = {});
    bool GoOnline();
    // The carrier went: the held connection is over.
    void CarrierLost();
    // Keeps a configuration that was read from or written to the current site's exchange.
    void KeepInHistory(TData& image, bool written);
    // Opens a history entry as a new window without a file.
    void OpenHistoryEntry(const QString& path);
    void CompareHistoryEntries(const QString& a, const QString& b);
    // The main image identified and, unless the exchange gives access by itself, the
    // supervisor's password asked under the title; true when access is granted.
    bool IdentifyWithSupervisor(int titleTextId);
    bool RunReset(std::uint8_t kind, std::chrono::system_clock::time_point when = {});
    // The reset dialog, and the reset it confirms; false when it was not confirmed.
    bool ResetFromDialog();
    void BootFromFlash();
    void LoadQtTranslations();
    void ShowHintUnderMouse();
    QString ProposedFileName() const;
    // Where Open and Save start: the site's folder, else the folder last used, else the
    // user's documents.
    QString FileFolder() const;
    void RememberFolder(const QString& path);

    std::filesystem::path ProgramFolder;
    std::unique_ptr<TSettings> Config;
    TNLS Nls;
    std::unique_ptr<TLinkDriver> Driver;
    std::unique_ptr<TData> OwnImage;
    std::unique_ptr<TOperationRunner> GuiRunner;
    std::chrono::system_clock::time_point Stamp{};

    bool Activated = false;
    bool Developer = false;
    bool Busy = false;
    TData* TransferImage = nullptr; // null: the main image
    TData* SavedTransferImage = nullptr;
    bool SavedBusy = false;
    std::uint8_t HoldFlags = 0;
    bool ModemSite = false;
    TPBXDesc Site;
    TLogPosition Position;
    QString SiteName;
    QPointer<TDifConf> Differences;
    QPointer<TFCompare> Comparison;
    QPointer<TFHistory> History;
    QString SiteFolder;
    QString SiteTechnician;
    int UntitledCounter = 1;
    int SplitterPos = 140;
    QString Code = QStringLiteral("Cz");
    bool BlinkPhase = false;

    QMdiArea* Mdi = nullptr;
    std::map<int, QAction*> Actions;
    QActionGroup* LanguageGroup = nullptr;
    QToolBar* Tools = nullptr;
    std::array<QLabel*, 4> Panels{};
    TStatusClock* Clock = nullptr;
    QTimer TimerTime;
    std::unique_ptr<QTranslator> QtTexts;
};

} // namespace zelvo
