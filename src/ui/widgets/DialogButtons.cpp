/*
 * Makes OK and Cancel parented to the dialog and a new row layout that the caller must place in a
 * layout. The row holds the left buttons, a stretch, then OK and Cancel. Only Cancel is connected.
 */
#include "widgets/DialogButtons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include "widgets/Tags.h"

namespace zelvo {

TDialogButtons MakeDialogButtons(QDialog* dialog, std::initializer_list<QPushButton*> leftButtons) {
    TDialogButtons buttons{new QPushButton(QStringLiteral("OK"), dialog),
                           new QPushButton(QString::fromUtf8("Zrušit"), dialog), new QHBoxLayout};
    SetTag(buttons.Ok, 100);
    SetTag(buttons.Cancel, 101);
    QObject::connect(buttons.Cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    for (QPushButton* button : leftButtons)
        buttons.Row->addWidget(button);
    buttons.Row->addStretch();
    buttons.Row->addWidget(buttons.Ok);
    buttons.Row->addWidget(buttons.Cancel);
    return buttons;
}

} // namespace zelvo
