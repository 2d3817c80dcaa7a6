/*
 * Shows message boxes centred over their owner through TModals::Run, or in quiet mode records them
 * and, for questions, returns the next queued button without showing anything.
 */
#include "widgets/TQuestions.h"

#include "widgets/CenterOver.h"
#include "widgets/TModals.h"

namespace zelvo {

QMessageBox::StandardButton TQuestions::Ask(QWidget* owner, const QString& caption, const QString& text,
                                            QMessageBox::StandardButtons buttons, QMessageBox::Icon icon) {
    if (TModals::IsQuiet())
        return TModals::TakeQuestion({caption, text, icon});
    QMessageBox box(icon, caption, text, buttons, owner);
    CenterOver(owner, &box);
    // For a box with standard buttons, the exec result that Run passes back is the pressed
    // button's value.
    return static_cast<QMessageBox::StandardButton>(TModals::Run(box));
}

void TQuestions::Inform(QWidget* owner, const QString& caption, const QString& text, QMessageBox::Icon icon) {
    // A message has one answer, so tests need not queue it; they find it recorded.
    if (TModals::IsQuiet()) {
        TModals::RecordMessage({caption, text, icon});
        return;
    }
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
    CenterOver(owner, &box);
    TModals::Run(box);
}

} // namespace zelvo
