#include "widgets/TQuestions.h"

#include "widgets/CenterOver.h"

namespace zelvo {

QMessageBox::StandardButton TQuestions::Ask(QWidget* owner, const QString& caption, const QString& text,
                                            QMessageBox::StandardButtons buttons, QMessageBox::Icon icon) {
    if (Quiet) {
        Records.push_back({caption, text, icon});
        if (!Answers.empty()) {
            const auto answer = Answers.front();
            Answers.pop_front();
            return answer;
        }
        return buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Cancel;
    }
    QMessageBox box(icon, caption, text, buttons, owner);
    CenterOver(owner, &box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void TQuestions::Inform(QWidget* owner, const QString& caption, const QString& text, QMessageBox::Icon icon) {
    if (Quiet) {
        Records.push_back({caption, text, icon});
        return;
    }
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
    CenterOver(owner, &box);
    box.exec();
}

void TQuestions::SetQuiet(bool quiet) { Quiet = quiet; }
void TQuestions::QueueAnswer(QMessageBox::StandardButton answer) { Answers.push_back(answer); }
std::vector<TQuestions::TRecord>& TQuestions::Recorded() { return Records; }

void TQuestions::Reset() {
    Answers.clear();
    Records.clear();
}

} // namespace zelvo
