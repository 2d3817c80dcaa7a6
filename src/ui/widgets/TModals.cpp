#include "widgets/TModals.h"

#include <QTimer>

namespace zelvo {

namespace {

QString Describe(const QDialog& dialog) {
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(dialog.metaObject()->className()), dialog.windowTitle());
}

} // namespace

void TModals::AnswerQuestion(QMessageBox::StandardButton button) {
    TAnswer answer;
    answer.Kind = TKind::Question;
    answer.Button = button;
    Queue(std::move(answer));
}

void TModals::AnswerFile(const QString& path) {
    TAnswer answer;
    answer.Kind = TKind::File;
    answer.Path = path;
    Queue(std::move(answer));
}

QStringList TModals::Pending() {
    QStringList pending;
    for (const TAnswer& answer : Answers)
        pending.push_back(Expects(answer));
    return pending;
}

void TModals::Reset() {
    Answers.clear();
    MessageLog.clear();
    FileLog.clear();
}

QString TModals::Expects(const TAnswer& answer) {
    switch (answer.Kind) {
    case TKind::Question:
        return QStringLiteral("question");
    case TKind::File:
        return QStringLiteral("file dialog");
    case TKind::Dialog:
        break;
    }
    return answer.Expected;
}

TModals::TAnswer TModals::Take(TKind kind, const QString& window) {
    // A test that meets a window it did not expect cannot go on sensibly, and waiting for a
    // person would hang it: stop here, naming the window.
    if (Answers.empty())
        qFatal("No answer was queued for the modal %s.", qUtf8Printable(window));
    TAnswer answer = std::move(Answers.front());
    Answers.pop_front();
    if (answer.Kind != kind)
        qFatal("The modal %s came while the next answer was for a %s.", qUtf8Printable(window),
               qUtf8Printable(Expects(answer)));
    return answer;
}

QMessageBox::StandardButton TModals::TakeQuestion(const TMessage& question) {
    MessageLog.push_back(question);
    return Take(TKind::Question, "question \"" + question.Caption + ": " + question.Text + '"').Button;
}

QString TModals::TakeFile(const TFileRequest& request) {
    FileLog.push_back(request);
    return Take(TKind::File, "file dialog in \"" + request.Folder + '"').Path;
}

int TModals::Run(QDialog& dialog) {
    if (!Quiet)
        return dialog.exec();
    const QString window = Describe(dialog);
    TAnswer answer = Take(TKind::Dialog, window);
    if (!answer.Fits(dialog))
        qFatal("The modal %s came while the next answer was for a %s.", qUtf8Printable(window),
               qUtf8Printable(answer.Expected));
    return RunAnswered(dialog, std::move(answer));
}

int TModals::RunAnswered(QDialog& dialog, TAnswer answer) {
    // The dialog runs its own event loop as it would for a person, so that what it does while
    // open (the transfer dialog's operation, its timers) goes on; the answer works it from inside.
    QTimer::singleShot(0, &dialog, [&dialog, answer = std::move(answer)] {
        if (answer.Work)
            answer.Work(dialog);
        if (!answer.Waits && dialog.isVisible())
            dialog.reject();
    });
    return dialog.exec();
}

} // namespace zelvo
