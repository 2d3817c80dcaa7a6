// The current site's history: every configuration read from its exchange or written to it is
// kept beside the site file, and the history window compares and reopens them.
#include <QFileInfo>
#include <QLabel>

#include "app/TMainForm.h"
#include "config/LocalTime.h"
#include "config/TData.h"
#include "config/TKonfigurace.h"
#include "engine/PasswordQuestions.h"
#include "file/ConfigFile.h"
#include "file/SiteHistory.h"
#include "link/TFHistory.h"

namespace zelvo {

void TMainForm::KeepInHistory(TData& image, bool written) {
    if (Site.Name.empty())
        return;
    const std::vector<std::uint8_t> bytes = BuildFileBytes(image);
    const THistorySave saved =
        SaveHistoryEntry(HistoryFolder(Site.File), bytes, ToLocalTime(std::chrono::system_clock::now()),
                         written ? THistoryKind::Write : THistoryKind::Read, image.AccessLevel == Access::Supervisor);
    // The history is a record of the work, never a reason to stop it; a failure is told once
    // on the status line.
    if (!saved.Saved && !saved.Failure.empty())
        Panels[3]->setText(Text(9433).arg(QString::fromStdString(saved.Failure)));
}

TFHistory* TMainForm::HistoryWindow() const {
    return History;
}

void TMainForm::ShowSiteHistory(const QString& siteFile) {
    if (siteFile.isEmpty())
        return;
    // The window stays beside the configuration windows it opens and compares; one at a time.
    if (History && History->Folder() != QString::fromStdString(HistoryFolder(siteFile.toStdString()).string()))
        History->close();
    if (!History) {
        History = new TFHistory(this, Nls, QFileInfo(siteFile).completeBaseName(), siteFile);
        History->setAttribute(Qt::WA_DeleteOnClose);
        History->CompareFiles = [this](const QString& a, const QString& b) { CompareHistoryEntries(a, b); };
        History->OpenEntry = [this](const QString& path) { OpenHistoryEntry(path); };
    }
    History->SetActiveWindowExists(ActiveConfiguration() != nullptr);
    History->show();
    History->raise();
    History->activateWindow();
}

void TMainForm::OpenHistoryEntry(const QString& path) {
    // Not as the window's file: saving it asks where, so the history stays as it was.
    if (OpenConfigFile(path, false) && History)
        History->SetActiveWindowExists(true);
}

void TMainForm::CompareHistoryEntries(const QString& a, const QString& b) {
    TKonfigurace* active = ActiveConfiguration();
    CompareConfigurations();
    TFCompare* compare = CompareWindow();
    if (!compare)
        return;
    TFCompare::TSource first{TFCompare::TSource::TKind::File, {}, a};
    TFCompare::TSource second = b.isEmpty() ? TFCompare::TSource{TFCompare::TSource::TKind::Window, active, {}}
                                            : TFCompare::TSource{TFCompare::TSource::TKind::File, {}, b};
    compare->Compare(first, second);
}

} // namespace zelvo
