// The configuration window: one document window per configuration. It owns one full image
// for its whole life and shows one editor page at a time beside a tabbed topic index (first
// installation, thematic tree, alphabetical list, short dialling). Choosing a topic leaves
// the shown page (it stores its input) and opens the topic's page.
#pragma once

#include <QMdiSubWindow>
#include <array>
#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QPrinter;

namespace zelvo {

class TData;
class TDForm;
class TDialogHost;
class TNLS;

class TKonfigurace : public QMdiSubWindow {
    Q_OBJECT
public:
    enum Tab { FirstInstallation = 0, Thematic = 1, Alphabetical = 2, ShortDialling = 3 };

    TKonfigurace(QWidget* parent, TDialogHost& host, TNLS& texts, int splitterPosition, const QString& name);
    ~TKonfigurace() override;

    TData& Image() { return *Data; }
    TDForm* Page() const { return CurrentPage.get(); }

    void ShowTopic(int topic);
    // Used by pages: the switch happens after the calling page's event has ended.
    void JumpToTopic(int topic, std::array<int, 3> parameters);
    const std::array<int, 3>& JumpParameters() const { return Jump; }

    // The page operations the main window reaches through the window.
    void ReloadPage();
    void StorePageInput();
    bool PageAcceptsInput();
    void PrintPage(QPrinter& printer);
    void UpdateTexts();
    // The help topic of the page shown (0 with none); F1 anywhere in the window opens it.
    int HelpContext() const;

    // The window's name: the untitled name until it has a file, then the file's path.
    const QString& Name() const { return DocumentName; }
    void SetName(const QString& name);
    // Whether the configuration has no file yet (new, or read from the exchange): Save then
    // asks for one. A file opened or saved as gives the window its path.
    bool HasFile() const { return FileKnown; }
    void SetFile(const QString& path);
    void SetSiteName(const QString& site);
    // "PBX" once read from an exchange, "---" for a new configuration; and the link kind.
    void SetStatus(const QString& origin, const QString& link);
    QString StatusOrigin() const;
    QString StatusLink() const;
    // The status line's access level and the "incomplete" mark, and the caption, from the
    // image as it is now.
    void ShowState();
    QLabel* AccessStatus() const { return AccessPanel; }
    QLabel* IncompleteStatus() const { return StatePanel; }

    int SplitterPosition() const { return SplitterWidth; }
    void SetSplitterPosition(int width);

    // Asked when the window is about to close; false keeps it open.
    std::function<bool(TKonfigurace&)> CloseQuestion;

    // For tests: the index widgets.
    QTabWidget* Tabs() const { return TabWidget; }
    QTreeWidget* Tree() const { return TreeIndex; }
    QListWidget* List(Tab tab) const;
    QLabel* TitleBar() const { return Title; }
    QSplitter* Splitter(Tab tab) const { return Splitters[tab]; }

signals:
    // The shared splitter moved to a new width (the main window keeps it for new windows).
    void SplitterMoved(int width);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildIndexes();
    void DestroyPage();
    void ShowPage(int topic, int descriptionText);
    void ShowGroup(int treePosition);
    void OnTreeSelection(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void OnListSelection(Tab tab, int row);
    void OnTabChanged(int tab);
    void HandleJump(int topic);
    void ShowCurrentEntry();
    void UpdateCaption();

    TDialogHost& Host;
    TNLS& Nls;
    std::unique_ptr<TData> Data;
    std::unique_ptr<TDForm> CurrentPage;
    std::array<int, 3> Jump{};
    bool Closing = false;
    bool Selecting = false; // selections made by the window itself show no page
    int SplitterWidth = 140;
    QString DocumentName;
    bool FileKnown = false;
    QString SiteName;

    QTabWidget* TabWidget = nullptr;
    std::array<QSplitter*, 4> Splitters{};
    std::array<QWidget*, 4> PageSlots{};
    QListWidget* FirstList = nullptr;
    QTreeWidget* TreeIndex = nullptr;
    QListWidget* AlphabeticalList = nullptr;
    QListWidget* ShortDialList = nullptr;
    QWidget* PagePanel = nullptr;
    QLabel* Title = nullptr;
    QScrollArea* PageArea = nullptr;
    QLabel* OriginPanel = nullptr;
    QLabel* LinkPanel = nullptr;
    QLabel* AccessPanel = nullptr;
    QLabel* StatePanel = nullptr;
};

} // namespace zelvo
