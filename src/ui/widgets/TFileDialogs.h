// The system's open and save dialogs, through one place so that tests can answer them: in
// quiet mode no dialog shows and each call takes the next queued answer (an empty answer is
// Cancel). The process's current folder is never changed: dialogs get their start folder.
#pragma once

#include <QString>
#include <deque>
#include <vector>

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

    // The test seam.
    struct TAsked {
        QString Folder;
        QString Proposed;
    };
    static void SetQuiet(bool quiet) { Quiet = quiet; }
    static void QueueAnswer(const QString& path) { Answers.push_back(path); }
    static std::vector<TAsked>& Asked() { return Requests; }
    static void Reset() {
        Answers.clear();
        Requests.clear();
    }

private:
    static QString Next(const QString& folder, const QString& proposed);
    static inline bool Quiet = false;
    static inline std::deque<QString> Answers;
    static inline std::vector<TAsked> Requests;
};

} // namespace zelvo
