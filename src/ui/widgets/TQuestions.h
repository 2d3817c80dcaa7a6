// Every message box of the program goes through here, so that tests can answer questions
// without a person: in quiet mode nothing is shown, every question and message is recorded,
// and a question takes the next queued answer (or its escape answer when none is queued).
#pragma once

#include <QMessageBox>
#include <QString>
#include <deque>
#include <vector>

namespace zelvo {

class TQuestions {
public:
    static QMessageBox::StandardButton Ask(QWidget* owner, const QString& caption, const QString& text,
                                           QMessageBox::StandardButtons buttons, QMessageBox::Icon icon);
    static void Inform(QWidget* owner, const QString& caption, const QString& text, QMessageBox::Icon icon);

    // The test seam.
    struct TRecord {
        QString Caption;
        QString Text;
        QMessageBox::Icon Icon;
    };
    static void SetQuiet(bool quiet);
    static void QueueAnswer(QMessageBox::StandardButton answer);
    static std::vector<TRecord>& Recorded();
    static void Reset();

private:
    static inline bool Quiet = false;
    static inline std::deque<QMessageBox::StandardButton> Answers;
    static inline std::vector<TRecord> Records;
};

} // namespace zelvo
