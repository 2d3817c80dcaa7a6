// The file chooser of Open: the configuration files of one folder, OK, Cancel, and a button
// that asks for another folder. With no file nothing is chosen, with one file that file is
// chosen at once; only with several does the chooser show.
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace zelvo {

class TNLS;

class TFFile : public QDialog {
    Q_OBJECT
public:
    enum class TChoice { Nothing, File, OtherFolder };

    TFFile(QWidget* owner, TNLS& texts, bool otherFolderEnabled, const QString& folder);

    // Runs the choice; Path holds the chosen file.
    TChoice Choose();
    QString Path;

    // The configuration files of a folder, by name, whatever their letter case.
    static QStringList ConfigurationFiles(const QString& folder);

    QListWidget* List() const { return Files; }
    QPushButton* OtherFolderButton() const { return Other; }

private:
    QString Folder;
    QListWidget* Files = nullptr;
    QPushButton* Other = nullptr;
    bool OtherChosen = false;
};

} // namespace zelvo
