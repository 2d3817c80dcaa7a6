/*
 * Fills the list from the site's ";"-separated numbers and wires the buttons by form: only the
 * dialling form connects the action button and a double click to TakeSelected, which stores the
 * current number in Taken and accepts. On its first showing, a dialling form with fewer than two
 * numbers settles itself through a zero-delay timer. Taken stays empty unless TakeSelected ran.
 */
#include "link/TFPBXNums.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "link/SiteFile.h"
#include "widgets/CenterOver.h"
#include "widgets/TTranslator.h"
#include "widgets/Tags.h"

namespace zelvo {

TFPBXNums::TFPBXNums(QWidget* owner, TNLS& texts, const QString& numbers, TNumbersForm form)
    : QDialog(owner), Nls(texts), Form(form) {
    const bool dialling = Form == TNumbersForm::Dialling;
    SetTag(this, 9000);
    setWindowTitle(QString::fromUtf8("Čísla"));
    PromptLabel = new QLabel(
        dialling ? QString::fromUtf8("Zvolte číslo pro vytočení:") : QString::fromUtf8("Čísla ústředny:"), this);
    SetTag(PromptLabel, dialling ? 7010 : 7011);
    List = new QListWidget(this);
    List->setMinimumSize(220, 140);
    for (const std::string& number : SiteNumbers(numbers.toStdString()))
        List->addItem(QString::fromStdString(number));
    PromptLabel->setBuddy(List);
    Action = new QPushButton(dialling ? QString::fromUtf8("Vytočit") : QString::fromUtf8("Zavřít"), this);
    SetTag(Action, dialling ? 111 : 113);
    Action->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Action);
    if (dialling) {
        // The first number is selected, so the button starts enabled and a single number can be
        // taken when shown.
        if (List->count() > 0)
            List->setCurrentRow(0);
        auto* cancel = new QPushButton(QString::fromUtf8("Zrušit"), this);
        SetTag(cancel, 101);
        buttons->addWidget(cancel);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        connect(Action, &QPushButton::clicked, this, &TFPBXNums::TakeSelected);
        connect(List, &QListWidget::itemDoubleClicked, this, &TFPBXNums::TakeSelected);
        // Nothing selected, nothing to dial.
        connect(List, &QListWidget::currentRowChanged, this, [this](int row) { Action->setEnabled(row >= 0); });
        // The lambda fires only on a change, so the starting state is set here; with an empty list
        // the button starts disabled.
        Action->setEnabled(List->currentRow() >= 0);
    } else {
        connect(Action, &QPushButton::clicked, this, &QDialog::accept);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PromptLabel);
    layout->addWidget(List);
    layout->addLayout(buttons);
    List->setFocus();
    UpdateTexts();
    CenterOver(owner, this);
}

void TFPBXNums::UpdateTexts() {
    TTranslator(Nls).TranslateForm(this, true);
}

void TFPBXNums::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (Shown)
        return;
    Shown = true;
    // Only the dialling form with zero or one number is settled; the informative form always waits
    // for its button.
    if (Form != TNumbersForm::Dialling || List->count() >= 2)
        return;
    // Deferred: a dialog cannot finish while it is still being shown by exec().
    QTimer::singleShot(0, this, [this] {
        // The count is read again when the timer fires. A single number is row 0, selected by the
        // constructor, so TakeSelected takes it; none rejects.
        if (List->count() == 1)
            TakeSelected();
        else
            reject();
    });
}

void TFPBXNums::TakeSelected() {
    const QListWidgetItem* item = List->currentItem();
    // With no current item the dialog stays open and Taken keeps its value.
    if (!item)
        return;
    Taken = item->text();
    accept();
}

} // namespace zelvo
