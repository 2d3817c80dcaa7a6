/*
 * Builds the site edit dialog and moves data between its fields and the TSiteFile read in the
 * constructor. Fill copies the file into the fields. Save runs the checks in Refused, copies the
 * fields into a copy of the file and writes it; only when the write succeeds does it keep the copy
 * as Site and accept. When the read fails, Failure holds the message, OK is disabled, and
 * showEvent reports the message once through RefuseWhenShown.
 */
#include "link/TFPBXEdit.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "text/TNLS.h"
#include "widgets/CenterOver.h"
#include "widgets/Cp1250Text.h"
#include "widgets/DialogButtons.h"
#include "widgets/PlainTextLines.h"
#include "widgets/RefuseWhenShown.h"
#include "widgets/TQuestions.h"
#include "widgets/TTranslator.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace {

// A label's text id and its caption before translation.
struct TPartyLabel {
    int Tag;
    const char* Design;
};
// In the order of TSiteParty::Fields.
constexpr TPartyLabel PartyLabels[TFPBXEdit::PartyFields] = {
    {9102, "Jméno:"}, {9103, "Ulice:"}, {9104, "Město:"}, {9105, "PSČ:"}, {9106, "Email:"}};

// A label's caption as a name inside a sentence: without its colon and accelerator.
QString Bare(QString caption) {
    // For example, "&Jméno: " becomes "Jméno": every ampersand is removed, then trailing colons
    // and spaces in any mix.
    caption.remove('&');
    while (caption.endsWith(':') || caption.endsWith(' '))
        caption.chop(1);
    return caption;
}

// Tab moves the focus instead of typing a tab, and lines are not wrapped, so one shown line is one
// stored line.
QPlainTextEdit* LinesEdit(QGroupBox* box, int minimumWidth) {
    auto* edit = new QPlainTextEdit(box);
    edit->setTabChangesFocus(true);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setMinimumSize(minimumWidth, 110);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(edit);
    return edit;
}

} // namespace

// All the widgets exist before the file is read, so Fill has fields to write into. The texts are
// translated only after Fill has run.
TFPBXEdit::TFPBXEdit(QWidget* owner, TNLS& texts, std::filesystem::path siteFile)
    : QDialog(owner), Nls(texts), Path(std::move(siteFile)) {
    setWindowTitle(QStringLiteral("PBX"));
    CustomerBox = PartyBox("Zákazník", 9101, Customer);
    DealerBox = PartyBox("Dealer", 9110, Dealer);
    PbxLabel = new QLabel(QString::fromUtf8("Číslo ústředny:"), this);
    SetTag(PbxLabel, 9400);
    Pbx = new QLineEdit(this);
    Pbx->setReadOnly(true);
    PbxLabel->setBuddy(Pbx);
    NumbersBox = new QGroupBox(QString::fromUtf8("Čísla"), this);
    SetTag(NumbersBox, 9000);
    NumberLines = LinesEdit(NumbersBox, 160);
    NoteBox = new QGroupBox(QString::fromUtf8("Poznámka"), this);
    SetTag(NoteBox, 9111);
    Note = LinesEdit(NoteBox, 260);
    const TDialogButtons buttons = MakeDialogButtons(this);
    Ok = buttons.Ok;
    Cancel = buttons.Cancel;
    Ok->setDefault(true);
    connect(Ok, &QPushButton::clicked, this, &TFPBXEdit::Save);

    auto* pbxRow = new QHBoxLayout;
    pbxRow->addWidget(PbxLabel);
    pbxRow->addWidget(Pbx);
    pbxRow->addStretch();
    auto* layout = new QGridLayout(this);
    layout->addWidget(CustomerBox, 0, 0);
    layout->addWidget(DealerBox, 0, 1);
    layout->addLayout(pbxRow, 1, 0, 1, 2);
    layout->addWidget(NumbersBox, 2, 0);
    layout->addWidget(NoteBox, 2, 1);
    layout->addLayout(buttons.Row, 3, 0, 1, 2);
    layout->setRowStretch(2, 1);

    const TProfileError error = ReadSiteFile(Path, Site);
    if (error == TProfileError::None) {
        Fill();
    } else {
        // Text 9410 takes the path and the read error as its two arguments.
        Failure = QString::fromStdString(Nls.GetText(9410))
                      .arg(QString::fromStdString(Path.string()),
                           QString::fromStdString(std::string(ProfileErrorText(error))));
        // OK stays disabled, and Save also checks Loaded, so a file that was not read is never
        // written.
        Ok->setEnabled(false);
    }
    Customer[0]->setFocus();
    UpdateTexts();
    CenterOver(owner, this);
}

// The labels follow PartyLabels, so field i matches the party's i-th value in both Fill and Save.
QGroupBox* TFPBXEdit::PartyBox(const char* title, int tag, TPartyFields& fields) {
    auto* box = new QGroupBox(QString::fromUtf8(title), this);
    SetTag(box, tag);
    auto* form = new QFormLayout(box);
    for (std::size_t i = 0; i < PartyFields; ++i) {
        auto* label = new QLabel(QString::fromUtf8(PartyLabels[i].Design), box);
        SetTag(label, PartyLabels[i].Tag);
        fields[i] = new QLineEdit(box);
        fields[i]->setMinimumWidth(200);
        label->setBuddy(fields[i]);
        form->addRow(label, fields[i]);
    }
    return box;
}

void TFPBXEdit::UpdateTexts() {
    TTranslator(Nls).TranslateForm(this, true);
}

// A read failure is reported only on the first show, and nothing is reported when the file was
// read.
void TFPBXEdit::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (Shown || Loaded())
        return;
    Shown = true;
    RefuseWhenShown(*this, QString::fromStdString(Nls.GetText(2031)), Failure);
}

void TFPBXEdit::Fill() {
    const auto fill = [](TPartyFields& fields, const TSiteParty& party) {
        const auto values = party.Fields();
        for (std::size_t i = 0; i < PartyFields; ++i)
            fields[i]->setText(QString::fromStdString(*values[i]));
    };
    fill(Customer, Site.Customer);
    fill(Dealer, Site.Dealer);
    Pbx->setText(QString::fromStdString(Site.Pbx));
    QStringList numbers;
    // Each number that SiteNumbers returns goes on its own line; Save joins the lines back with
    // ';'.
    for (const std::string& number : SiteNumbers(Site.Numbers))
        numbers += QString::fromStdString(number);
    NumberLines->setPlainText(numbers.join('\n'));
    QStringList memo;
    for (const std::string& line : Site.Memo)
        memo += QString::fromStdString(line);
    Note->setPlainText(memo.join('\n'));
}

// The party fields are checked in order, then the numbers, then the note. The first problem ends
// the check, so only one message is shown.
bool TFPBXEdit::Refused() {
    const auto refuse = [this](QWidget* field, const QString& message) {
        TQuestions::Inform(this, QString::fromStdString(Nls.GetText(2031)), message, QMessageBox::Warning);
        field->setFocus();
        return true;
    };
    // This returns true only after refuse has shown the message. A name reads like "Zákazník –
    // Jméno" for the customer's name field.
    const auto outside = [&](QWidget* field, const QString& name, const QString& text) {
        const auto character = FirstOutsideCp1250(text);
        return character &&
               refuse(field, QString::fromStdString(Nls.GetText(9402)).arg(name, DescribeCharacter(*character)));
    };
    for (const auto& [box, fields] : {std::pair{CustomerBox, &Customer}, std::pair{DealerBox, &Dealer}}) {
        // The layout is the form PartyBox made, so every field has its label.
        const auto* form = static_cast<QFormLayout*>(box->layout());
        for (QLineEdit* field : *fields) {
            const auto* label = static_cast<QLabel*>(form->labelForField(field));
            if (outside(field, Bare(box->title()) + QString::fromUtf8(" – ") + Bare(label->text()), field->text()))
                return true;
        }
    }
    const QStringList note = PlainTextLines(*Note);
    // The numbers and the note are each checked as one text joined with newlines.
    if (outside(NumberLines, Bare(NumbersBox->title()), PlainTextLines(*NumberLines).join('\n')) ||
        outside(Note, Bare(NoteBox->title()), note.join('\n')))
        return true;
    // A note line is kept as a key of the file: one that begins like a comment, a section or
    // a value would not read back as a line of the note.
    for (const QString& line : note) {
        // Each line is trimmed first, so leading spaces do not hide a ';', '[' or '='.
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(';') || trimmed.startsWith('[') || trimmed.startsWith('='))
            return refuse(Note, QString::fromStdString(Nls.GetText(9403)).arg(trimmed));
    }
    return false;
}

// The changes go into a copy, so a failed write leaves Site as it was read and the fields as they
// were typed.
void TFPBXEdit::Save() {
    if (!Loaded() || Refused())
        return;
    TSiteFile site = Site;
    const auto take = [](const TPartyFields& fields, TSiteParty& party) {
        const auto values = party.Fields();
        for (std::size_t i = 0; i < PartyFields; ++i)
            *values[i] = fields[i]->text().toStdString();
    };
    take(Customer, site.Customer);
    take(Dealer, site.Dealer);
    // Blank number lines are dropped and the others are trimmed: the lines " 123 ", "" and "456"
    // give "123;456".
    QStringList numbers;
    for (const QString& line : PlainTextLines(*NumberLines))
        if (!line.trimmed().isEmpty())
            numbers += line.trimmed();
    site.Numbers = numbers.join(';').toStdString();
    site.Memo.clear();
    // Note lines are kept exactly as typed, blank ones included.
    for (const QString& line : PlainTextLines(*Note))
        site.Memo.push_back(line.toStdString());
    if (const TProfileError error = WriteSiteFile(Path, site); error != TProfileError::None) {
        TQuestions::Inform(this, QString::fromStdString(Nls.GetText(2031)),
                           QString::fromStdString(Nls.GetText(9401))
                               .arg(QString::fromStdString(Path.string()),
                                    QString::fromStdString(std::string(ProfileErrorText(error)))),
                           QMessageBox::Warning);
        return;
    }
    Site = site;
    accept();
}

} // namespace zelvo
