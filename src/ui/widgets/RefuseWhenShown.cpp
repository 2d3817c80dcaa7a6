/*
 * Queues a zero-delay timer on the dialog that warns with the reason and then rejects; a destroyed
 * dialog cancels it.
 */
#include "widgets/RefuseWhenShown.h"

#include <QDialog>
#include <QTimer>

#include "widgets/TQuestions.h"

namespace zelvo {

void RefuseWhenShown(QDialog& dialog, const QString& caption, const QString& reason) {
    QTimer::singleShot(0, &dialog, [&dialog, caption, reason] {
        TQuestions::Inform(&dialog, caption, reason, QMessageBox::Warning);
        dialog.reject();
    });
}

} // namespace zelvo
