// The application object: an exception that escapes an event handler is shown in a message
// box and the program goes on.
#pragma once

#include <QApplication>

namespace zelvo {

class TNLS;

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Texts for the two messages the program words itself (7250 and 7251).
    void SetTexts(const TNLS* texts) { Texts = texts; }
    void ShowException(const QString& message);

private:
    const TNLS* Texts = nullptr;
};

} // namespace zelvo
