// The bottom row of the program's small dialogs: any extra buttons at its left, then OK and
// Cancel at its right, captioned by the common texts 100 and 101. Cancel rejects; what OK
// does is the dialog's own.
#pragma once

#include <initializer_list>

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace zelvo {

struct TDialogButtons {
    QPushButton* Ok;
    QPushButton* Cancel;
    QHBoxLayout* Row;
};

TDialogButtons MakeDialogButtons(QDialog* dialog, std::initializer_list<QPushButton*> leftButtons = {});

} // namespace zelvo
