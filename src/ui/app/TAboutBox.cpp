/*
 * Builds the about dialog as a grid: the program name in a larger bold font, the version caption
 * and number, the access level, the maker's notice and an OK button. It then translates the tagged
 * widgets and centres itself over the owner. The version and level labels are kept as members so
 * VersionText and LevelText can read them back. The notice gets an event filter that swaps its
 * text for the build date and time on a double click.
 */
#include "app/TAboutBox.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "config/TData.h"
#include "widgets/CenterOver.h"
#include "widgets/TTranslator.h"
#include "widgets/Tags.h"
#include "zelvo/Version.h"

namespace zelvo {

QString VersionCaption(int major, int minor, int release) {
    // The minor number is padded to two digits, so 2, 5, 0 gives "2.05"; with release 1 the letter
    // is 64 + 1, which is 'A', giving "2.05 A".
    QString text = QStringLiteral("%1.%2").arg(major).arg(minor, 2, 10, QLatin1Char('0'));
    if (release != 0)
        text += ' ' + QChar(64 + release);
    return text;
}

TAboutBox::TAboutBox(QWidget* owner, TNLS& texts, std::uint8_t accessLevel) : QDialog(owner) {
    SetTag(this, 1000);
    setWindowTitle(QStringLiteral("O programu"));
    auto* layout = new QGridLayout(this);
    auto* program = new QLabel(QStringLiteral("Zelvo Program"), this);
    QFont large = program->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    program->setFont(large);
    auto* versionCaption = new QLabel(QStringLiteral("Verze"), this);
    SetTag(versionCaption, 1001);
    Version = new QLabel(VersionCaption(ProgramVersionMajor, ProgramVersionMinor, ProgramVersionRelease), this);
    // Any level other than User or Supervisor, such as no access, leaves the level label empty.
    Level = new QLabel(accessLevel == Access::User         ? QStringLiteral("User")
                       : accessLevel == Access::Supervisor ? QStringLiteral("Super")
                                                           : QString(),
                       this);
    Notice = new QLabel(QStringLiteral("© Tavix"), this);
    Notice->installEventFilter(this);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(program, 0, 0, 1, 2);
    layout->addWidget(versionCaption, 1, 0);
    layout->addWidget(Version, 1, 1);
    layout->addWidget(Level, 2, 1);
    layout->addWidget(Notice, 3, 0, 1, 2);
    layout->addWidget(ok, 4, 1, Qt::AlignRight);
    // Translation runs only after every widget exists, so the tagged captions are replaced along
    // with the rest.
    TTranslator(texts).TranslateForm(this, true);
    CenterOver(owner, this);
}

QString TAboutBox::VersionText() const {
    return Version->text();
}
QString TAboutBox::LevelText() const {
    return Level->text();
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Notice && event->type() == QEvent::MouseButtonDblClick) {
        // Returning true ends the double click here, so the label gets no further handling of it.
        Notice->setText(QStringLiteral(__DATE__) + ", " + QStringLiteral(__TIME__));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zelvo
