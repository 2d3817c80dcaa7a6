// The history window of one site: the configurations read from its exchange or written to it,
// newest first, each with the software and line counts its file's header gives (read without
// loading the file). Two entries, or one and the active configuration window, can be compared,
// one opened, any deleted. Comparing and opening are the caller's, through the callbacks, so
// the window needs nothing of the main window; it may stay open beside the windows they open.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "file/SiteHistory.h"

class QPushButton;
class QTreeWidget;

namespace zelvo {

class TNLS;

class TFHistory : public QDialog {
    Q_OBJECT
public:
    enum Column { WhenColumn, KindColumn, LevelColumn, SoftwareColumn, FirstCountColumn };

    TFHistory(QWidget* owner, const TNLS& texts, const QString& siteName, const QString& siteFile);

    // Compares two entries, the older as a; b empty compares entry a with the active window.
    std::function<void(const QString& a, const QString& b)> CompareFiles;
    std::function<void(const QString& path)> OpenEntry;

    // Whether an active configuration window exists, so that one entry can be compared with it.
    void SetActiveWindowExists(bool exists);
    // Lists the folder again, keeping the entries that stay selected.
    void Refresh();
    void UpdateTexts();

    const std::vector<THistoryEntry>& Entries() const { return Listed; }
    QString Folder() const;
    QTreeWidget* List() const { return Tree; }
    QPushButton* CompareButton() const { return ComparePush; }
    QPushButton* OpenButton() const { return OpenPush; }
    QPushButton* DeleteButton() const { return DeletePush; }
    QPushButton* CloseButton() const { return ClosePush; }

private:
    QString Text(int id) const;
    void FillRows();
    void FitColumns();
    void EnableButtons();
    // The selected entries' indexes in Listed, newest first.
    std::vector<std::size_t> Selected() const;
    void CompareSelected();
    void OpenSelected();
    void DeleteSelected();

    const TNLS& Texts;
    QString SiteName;
    std::filesystem::path HistoryPath;
    std::vector<THistoryEntry> Listed;
    bool ActiveWindowExists = false;
    QTreeWidget* Tree;
    QPushButton* ComparePush;
    QPushButton* OpenPush;
    QPushButton* DeletePush;
    QPushButton* ClosePush;
};

} // namespace zelvo
