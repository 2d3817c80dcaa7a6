/*
 * Wraps every event delivery in a try block. An exception thrown from a handler becomes a critical
 * message box over the active window, and notify reports the event as unhandled instead of ending
 * the program.
 */
#include "app/TApplication.h"

#include <exception>

#include "text/TNLS.h"
#include "widgets/TQuestions.h"

namespace zelvo {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowException(QStringLiteral("Unknown error"));
    }
    return false;
}

void TApplication::ShowException(const QString& message) {
    QString shown = message;
    // Only these two exact messages are reworded, with texts 7250 and 7251, and only once SetTexts
    // has given texts; any other message is shown as it came.
    if (Texts && message == QLatin1String("Cannot focus a disabled or invisible window"))
        shown = QString::fromStdString(Texts->GetText(7250));
    else if (Texts && message == QLatin1String("Invalid input value.  Use escape key to abandon changes"))
        shown = QString::fromStdString(Texts->GetText(7251));
    TQuestions::Inform(activeWindow(), applicationName(), shown, QMessageBox::Critical);
}

} // namespace zelvo
