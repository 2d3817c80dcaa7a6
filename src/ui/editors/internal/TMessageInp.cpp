#include "editors/internal/TMessageInp.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "editors/TSymbolValidator.h"
#include "editors/internal/Numbering.h"
#include "text/TNLS.h"
#include "widgets/DialogButtons.h"
#include "widgets/TQuestions.h"
#include "widgets/TTranslator.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace {

// Tags of the dialog and its captions.
constexpr int DialogCaption = 6600;
constexpr int ToPortCaption = 6601;
constexpr int PortCountCaption = 6602;
constexpr int SkipTensCaption = 6603;
constexpr int PrefixCaption = 6604;
constexpr int StartCaption = 6605;
// Texts by id: the title's "<column> from line <label>", and the refusal of a run too long.
constexpr int FromLineText = 9712;
constexpr int WarningCaptionText = 2011;
constexpr int NumbersTooLongText = 6606;

QLabel* Caption(QWidget* owner, int tag, const QString& design, QWidget* buddy) {
    auto* label = new QLabel(design, owner);
    SetTag(label, tag);
    label->setBuddy(buddy);
    return label;
}

} // namespace

TMessageInp::TMessageInp(QWidget* owner, TNLS& texts, TNumberingRequest& request)
    : QDialog(owner), Nls(texts), Request(request) {
    setWindowTitle(QString::fromUtf8("Číslování od hodnoty"));
    SetTag(this, DialogCaption);

    Start = new QLineEdit(Request.Start, this);
    // Numbers are counted up from a plain value; a sign or a letter would give nothing to count.
    Start->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(Request.Width)), Start));
    ToPort = new QSpinBox(this);
    PortCount = new QSpinBox(this);
    Prefix = new QLineEdit(Request.Prefix, this);
    Prefix->setValidator(new TSymbolValidator(Request.Width, Prefix));
    Skip = new QCheckBox(QString::fromUtf8("Vynechat skupiny"), this);
    SetTag(Skip, SkipTensCaption);
    Skip->setChecked(Request.SkipTens);
    const TDialogButtons buttons = MakeDialogButtons(this);
    Ok = buttons.Ok;
    Cancel = buttons.Cancel;
    Ok->setDefault(true);

    // A run starts at the row and ends at a port from there to the last line.
    const int row = std::clamp(Request.Row, 0, std::max(0, Request.LineCount - 1));
    ToPort->setRange(row + 1, std::max(row + 1, Request.LineCount));
    PortCount->setRange(1, std::max(1, Request.LineCount - row));
    ToPort->setValue(Request.LastPort);
    PortCount->setValue(ToPort->value() - row);
    connect(ToPort, &QSpinBox::valueChanged, this, [this, row](int value) { PortCount->setValue(value - row); });
    connect(PortCount, &QSpinBox::valueChanged, this, [this, row](int value) { ToPort->setValue(value + row); });

    auto* form = new QFormLayout;
    form->addRow(Caption(this, StartCaption, QString::fromUtf8("Zadejte zač.:"), Start), Start);
    form->addRow(Caption(this, ToPortCaption, QStringLiteral("Do portu:"), ToPort), ToPort);
    form->addRow(Caption(this, PortCountCaption, QString::fromUtf8("Kolik portů:"), PortCount), PortCount);
    form->addRow(Caption(this, PrefixCaption, QString::fromUtf8("Předřadit číslo"), Prefix), Prefix);
    form->addRow(Skip);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons.Row);

    connect(Ok, &QPushButton::clicked, this, &TMessageInp::OkClicked);
    TTranslator(Nls).TranslateForm(this, true);
    ShowTitle();
}

void TMessageInp::ShowTitle() {
    if (!Request.ColumnHeading.isEmpty())
        setWindowTitle(windowTitle() + QString::fromUtf8(" — ") + Request.ColumnHeading + ' ' +
                       QString::fromStdString(Nls.GetText(FromLineText)) + ' ' + Request.FirstLine);
    // The window manager draws the title, commonly in bold, beside the window's icon and up to
    // three buttons of about the title bar's height each.
    QFont titleFont = font();
    titleFont.setBold(true);
    const int buttons = 4 * style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    setMinimumWidth(
        std::max(minimumSizeHint().width(), QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + buttons));
}

void TMessageInp::OkClicked() {
    const int row = ToPort->minimum() - 1;
    const TNumberingRun run{Start->text().toStdString(), Prefix->text().toStdString(), Skip->isChecked(),
                            static_cast<std::size_t>(ToPort->value() - row)};
    const TNumberingResult result = PlanNumbering(run, static_cast<std::size_t>(Request.Width)).Result;
    if (result == TNumberingResult::NoStart) {
        Start->setFocus();
        return;
    }
    // Cutting a number to the field's width would silently repeat another; nothing changes
    // until the run fits.
    if (result == TNumberingResult::TooLong) {
        TQuestions::Inform(this, QString::fromStdString(Nls.GetText(WarningCaptionText)),
                           QString::fromStdString(Nls.GetText(NumbersTooLongText)), QMessageBox::Warning);
        return;
    }
    Request.Start = Start->text();
    Request.Prefix = Prefix->text();
    Request.SkipTens = Skip->isChecked();
    Request.LastPort = ToPort->value();
    accept();
}

} // namespace zelvo
