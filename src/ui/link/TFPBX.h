// The site directory: a tree of folders, the root folder of the sites above it, and the files
// of the shown folder that belong to sites (configurations, site files, event logs). From here
// a technician edits a site, reads its event log, makes a folder, marks the shown folder as the
// root, keeps an eye on a site's history, or picks a site and says how to reach it: the window
// then closes with the checked site descriptor and Modem or Local.
//
// The process's current folder is never changed: the shown folder is the window's own.
#pragma once

#include <QDialog>
#include <functional>

#include "link/TPBXDesc.h"

class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;

namespace zelvo {

class TNLS;
class TSettings;

class TFPBX : public QDialog {
    Q_OBJECT
public:
    // The window's results.
    enum TOutcome { Leave = 2, Modem = 6, Local = 10 };
    // The kinds of file listed, by the picture each gets.
    enum class TFileKind { Configuration = 2, Site = 3, EventLog = 4 };

    TFPBX(QWidget* owner, TNLS& texts, TSettings& settings);

    int Outcome() const { return Result; }
    // The site picked; valid with Modem and Local.
    const TPBXDesc& Site() const { return Picked; }

    // The root of the sites (the settings' PBXRoot; "Mark as root" changes it there).
    QString Root() const;
    QString ShownFolder() const { return Shown; }
    // Shows a folder's files, as choosing it in the tree does.
    void ShowFolder(const QString& folder);
    // Selects a listed file by name; false when it is not listed.
    bool SelectFile(const QString& name);
    QTreeWidget* Files() const { return FileList; }
    QTreeView* Folders() const { return FolderTree; }
    QLabel* RootLabel() const { return RootShown; }
    // The buttons by their text ids (7004 edit, 7009 modem auto, 7001 modem manual, 7002
    // local, 7007 new folder, 7012 mark as root, 7008 leave), and the history button (0).
    QPushButton* Button(int textId) const;

    // Opens a site's history; the main window sets it, since what the history opens and
    // compares lands in its windows.
    std::function<void(const QString& siteFile)> ShowHistory;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillFiles();
    void RevealShown();
    void UpdateButtons();
    QTreeWidgetItem* SelectedItem() const;
    TFileKind SelectedKind() const;
    QString SelectedPath() const;
    QString Text(int id) const;
    void Edit();
    void NewFolder();
    void MarkRoot();
    void Connect(TOutcome outcome, bool dial);
    // The selected site file read once, and its descriptor when it passes its check; the
    // refusal is shown.
    bool CheckedSite(TPBXDesc& site, TSiteFile& contents);

    TNLS& Nls;
    TSettings& Settings;
    QString Shown;
    TPBXDesc Picked;
    int Result = Leave;
    QLabel* RootShown;
    QFileSystemModel* FolderModel;
    QTreeView* FolderTree;
    QTreeWidget* FileList;
    std::map<int, QPushButton*> Buttons;
};

} // namespace zelvo
