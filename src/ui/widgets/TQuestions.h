// Every message box of the program goes through here and runs through TModals, so that tests
// answer questions without a person and see every question and message that was put.
#pragma once

#include <QMessageBox>
#include <QString>

namespace zelvo {

class TQuestions {
public:
    static QMessageBox::StandardButton Ask(QWidget* owner, const QString& caption, const QString& text,
                                           QMessageBox::StandardButtons buttons, QMessageBox::Icon icon);
    static void Inform(QWidget* owner, const QString& caption, const QString& text, QMessageBox::Icon icon);
};

} // namespace zelvo
