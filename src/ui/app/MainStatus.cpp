// The status line, its clock and blink timer, hints, and the site event log.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <QStatusTipEvent>

#include "app/TMainForm.h"
#include "app/TStatusClock.h"
#include "config/TData.h"
#include "engine/BlockSequence.h"
#include "engine/TTransferEngine.h"
#include "text/Cp1250.h"

namespace zelvo {

namespace {

QString Field(const QString& text, int width) {
    return text.left(width).leftJustified(width, ' ');
}

// Files come from Windows machines: an existing file whose name differs only in letter case
// is the one meant.
QString ExistingOrNew(const QString& folder, const QString& name) {
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return dir.filePath(name);
}

} // namespace

void TMainForm::BuildStatusLine() {
    QStatusBar* status = statusBar();
    for (int i = 0; i < 4; ++i)
        Panels[static_cast<std::size_t>(i)] = new QLabel(status);
    Clock = new TStatusClock(status);
    Panels[0]->setFixedWidth(32);
    Clock->setFixedWidth(0);
    Panels[2]->setFixedWidth(0);
    status->addWidget(Panels[0]);
    status->addWidget(Clock);
    status->addWidget(Panels[2]);
    status->addWidget(Panels[3], 1);
    Panels[1]->hide(); // the clock panel stands in for panel 1
}

void TMainForm::SetHoldFlags(std::uint8_t flags) {
    HoldFlags = flags;
    if (HoldFlags != 0 && !TimerTime.isActive())
        TimerTime.start(Config->TimeCyklus > 0 ? Config->TimeCyklus : 1000);
    else if (HoldFlags == 0)
        TimerTime.stop();
    Clock->Show(HoldFlags != 0, BlinkPhase,
                OwnImage ? OwnImage->Service.ExchangeClock : std::array<std::uint8_t, 7>{0xFF});
    UpdateMenuItems();
}

QLabel* TMainForm::StatusPanel(int index) const {
    return Panels[static_cast<std::size_t>(index)];
}

void TMainForm::TimerTimeTick() {
    BlinkPhase = !BlinkPhase;
    Clock->Show(HoldFlags != 0, BlinkPhase,
                OwnImage ? OwnImage->Service.ExchangeClock : std::array<std::uint8_t, 7>{0xFF});
    if (!Busy && OwnImage)
        OwnImage->Engine().SetMonitor(true, Monitor::Clock);
}

bool TMainForm::event(QEvent* event) {
    // Hints go to the last panel; an empty hint leaves it as it is.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (!tip.isEmpty())
            Panels[3]->setText(tip);
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm::LogSiteEvent(const QString& message) {
    if (SiteName.isEmpty())
        return;
    const QString when = QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    const QString line = Field(when, 22) + Field(SiteTechnician, 18) + message + "\r\n";
    QFile log(ExistingOrNew(SiteFolder, SiteName + ".log"));
    // The log is a record of the work, never a reason to stop it.
    if (log.open(QIODevice::Append)) {
        const std::optional<std::string> bytes = Utf8ToCp1250(line.toStdString());
        log.write(bytes ? QByteArray::fromStdString(*bytes) : line.toUtf8());
    }
}

} // namespace zelvo
