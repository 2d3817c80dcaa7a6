// The about dialog: the program's name and version, the access level of the active
// configuration, and the build time on a double click on the maker's notice.
#pragma once

#include <QDialog>

class QLabel;

namespace zelvo {

class TNLS;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    TAboutBox(QWidget* owner, TNLS& texts, std::uint8_t accessLevel);
    QString VersionText() const;
    QString LevelText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* Version = nullptr;
    QLabel* Level = nullptr;
    QLabel* Notice = nullptr;
};

// "2.20", "2.05", and with a release number r a space and the letter 64 + r ("2.20 A").
QString VersionCaption(int major, int minor, int release);

} // namespace zelvo
