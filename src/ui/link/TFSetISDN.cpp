/*
 * Builds six ticked module boxes in a row, hiding those the line count does not reach. Selection
 * turns the shown, ticked boxes into a bit mask. Cancel rejects through MakeDialogButtons; OK
 * accepts.
 */
#include "link/TFSetISDN.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "text/TNLS.h"
#include "widgets/CenterOver.h"
#include "widgets/DialogButtons.h"
#include "widgets/TTranslator.h"

namespace zelvo {

TFSetISDN::TFSetISDN(QWidget* owner, TNLS& texts, std::size_t isdnLines) : QDialog(owner) {
    auto* row = new QHBoxLayout;
    for (std::size_t i = 0; i < Boxes.size(); ++i) {
        const std::size_t module = i + 1;
        QCheckBox* box = new QCheckBox(QString::number(module), this);
        box->setChecked(true);
        // Example: with 5 ISDN lines, boxes 1 and 2 show (2 and 4 lines needed), and box 3 (6
        // needed) and box 6 (12 needed) stay hidden.
        box->setVisible(module < 6 ? isdnLines >= 2 * module : isdnLines > 11);
        Boxes[i] = box;
        row->addWidget(box);
    }
    const TDialogButtons buttons = MakeDialogButtons(this);
    Ok = buttons.Ok;
    connect(Ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons.Row);
    TTranslator(texts).TranslateForm(this, true);
    setWindowTitle(QString::fromStdString(texts.GetText(9356)));
    CenterOver(owner, this);
}

std::uint8_t TFSetISDN::Selection() const {
    std::uint8_t mask = 0;
    for (std::size_t i = 0; i < Boxes.size(); ++i)
        if (Boxes[i]->isChecked() && !Boxes[i]->isHidden())
            mask |= static_cast<std::uint8_t>(1u << i);
    return mask;
}

} // namespace zelvo
