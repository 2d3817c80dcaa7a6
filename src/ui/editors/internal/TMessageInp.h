// The numbering dialog: numbers a run of lines from a start value, from the row under the
// mouse down to a chosen last port, with an optional prefix and the choice to pass over
// values divisible by 10. The two up-down controls, last port and number of ports, follow
// each other. A run whose numbers would not fit the field is refused here, before anything
// changes. The title names the column and the first row to number, and the dialog is made
// wide enough to show it whole.
#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace zelvo {

class TNLS;

struct TNumberingRequest {
    int LineCount = 0; // rows of the page
    int Row = 0;       // the first row of the run, 0-based
    int LastPort = 0;  // in: the line count; out: the last port of the run, 1-based
    bool SkipTens = false;
    QString Prefix;
    QString Start = QStringLiteral("10");
    int Width = 4; // symbols a number may have
    // Named in the title: the heading of the column to number and the label of the first row.
    QString ColumnHeading;
    QString FirstLine;
};

class TMessageInp : public QDialog {
    Q_OBJECT
public:
    TMessageInp(QWidget* owner, TNLS& texts, TNumberingRequest& request);

    QLineEdit* StartEdit() const { return Start; }
    QSpinBox* ToPortEdit() const { return ToPort; }
    QSpinBox* PortCountEdit() const { return PortCount; }
    QLineEdit* PrefixEdit() const { return Prefix; }
    QCheckBox* SkipBox() const { return Skip; }
    QPushButton* OkButton() const { return Ok; }
    QPushButton* CancelButton() const { return Cancel; }

private:
    void OkClicked();
    void ShowTitle();

    TNLS& Nls;
    TNumberingRequest& Request;
    QLineEdit* Start;
    QSpinBox* ToPort;
    QSpinBox* PortCount;
    QLineEdit* Prefix;
    QCheckBox* Skip;
    QPushButton* Ok;
    QPushButton* Cancel;
};

} // namespace zelvo
