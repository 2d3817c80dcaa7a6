// Every modal window of the program runs through here: questions and messages (TQuestions),
// the system's file dialogs (TFileDialogs) and the program's own dialogs (Run). For a person
// Run is exec(). In quiet mode, which tests switch on, nothing waits for a person: each
// question, file dialog and dialog takes the next answer the test queued, in the order they
// come, and one that finds no answer, or an answer meant for another kind of window, stops
// the program with a message naming the window, so a test never hangs on a forgotten dialog.
// Messages need no answer; they and the questions and file requests are recorded for tests
// to look at.
//
// Everything here lives on the user-interface thread.
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <deque>
#include <functional>
#include <vector>

namespace zelvo {

class TModals {
public:
    // Shows the dialog modally and returns its result; in quiet mode the next queued answer
    // works it instead of a person.
    static int Run(QDialog& dialog);

    // The test seam.
    static void SetQuiet(bool quiet) { Quiet = quiet; }
    static bool IsQuiet() { return Quiet; }

    // The next question gets this button.
    static void AnswerQuestion(QMessageBox::StandardButton button);
    // The next file dialog gets this path; an empty path is Cancel.
    static void AnswerFile(const QString& path);
    // The next dialog must be a T. It is shown as for a person, and once it is up, work fills
    // or inspects it and presses its buttons; whatever work leaves open is then rejected.
    template <class T> static void Answer(std::function<void(T&)> work) { Queue(Of<T>(std::move(work), false)); }
    // The next dialog must be a T that ends by itself (the transfer dialog, which its operation
    // closes): work runs once it is up, may start timers of its own, and the dialog stays
    // open until it closes.
    template <class T> static void Watch(std::function<void(T&)> work = {}) { Queue(Of<T>(std::move(work), true)); }
    // Answers queued and not taken yet, as the windows they expect ("question", "file dialog",
    // a dialog's class), in order.
    static QStringList Pending();

    // What was put to the user while quiet: every message box, question or message, and every
    // file dialog.
    struct TMessage {
        QString Caption;
        QString Text;
        QMessageBox::Icon Icon;
    };
    struct TFileRequest {
        QString Folder;
        QString Proposed;
    };
    static std::vector<TMessage>& Messages() { return MessageLog; }
    static std::vector<TFileRequest>& FileRequests() { return FileLog; }
    // Forgets the queued answers and what was recorded.
    static void Reset();

    // For TQuestions and TFileDialogs in quiet mode: record the request and take its answer.
    static QMessageBox::StandardButton TakeQuestion(const TMessage& question);
    static void RecordMessage(const TMessage& message) { MessageLog.push_back(message); }
    static QString TakeFile(const TFileRequest& request);

private:
    enum class TKind { Question, File, Dialog };
    struct TAnswer {
        TKind Kind = TKind::Dialog;
        QMessageBox::StandardButton Button = QMessageBox::NoButton;
        QString Path;
        QString Expected;                   // a dialog's class, for the messages
        std::function<bool(QDialog&)> Fits; // whether a dialog is the expected one
        std::function<void(QDialog&)> Work;
        bool Waits = false;
    };

    template <class T> static TAnswer Of(std::function<void(T&)> work, bool waits) {
        TAnswer answer;
        answer.Expected = QString::fromLatin1(T::staticMetaObject.className());
        answer.Fits = [](QDialog& dialog) { return dynamic_cast<T*>(&dialog) != nullptr; };
        if (work)
            answer.Work = [work = std::move(work)](QDialog& dialog) { work(dynamic_cast<T&>(dialog)); };
        answer.Waits = waits;
        return answer;
    }
    static void Queue(TAnswer answer) { Answers.push_back(std::move(answer)); }
    static QString Expects(const TAnswer& answer);
    static TAnswer Take(TKind kind, const QString& window);
    static int RunAnswered(QDialog& dialog, TAnswer answer);

    static inline bool Quiet = false;
    static inline std::deque<TAnswer> Answers;
    static inline std::vector<TMessage> MessageLog;
    static inline std::vector<TFileRequest> FileLog;
};

} // namespace zelvo
