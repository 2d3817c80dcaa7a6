// The system's open and save dialogs, through one place so that tests can answer them: in
// TModals' quiet mode no dialog shows and each call takes the next queued answer (an empty
// answer is Cancel). The process's current folder is never changed: dialogs get their start
// folder.
#pragma once

#include <QString>

class QWidget;

namespace zelvo {

class TFileDialogs {
public:
    // filter is a language file's "description|mask" text.
    static QString OpenFileName(QWidget* owner, const QString& folder, const QString& filter);
    static QString SaveFileName(QWidget* owner, const QString& folder, const QString& proposed, const QString& filter,
                                const QString& defaultSuffix);

    // "Configuration file (*.cfg)|*.cfg" as a Qt filter: "Configuration file (*.cfg)".
    static QString QtFilter(const QString& filter);
};

} // namespace zelvo
