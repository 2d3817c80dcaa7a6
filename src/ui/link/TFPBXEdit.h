// The site edit dialog: the customer's and the dealer's name, street, town, postal code and
// e-mail, the site's numbers one per line and its note; the exchange number is shown only.
// It reads the site file when it is made and OK writes the changes back (the file keeps its
// other keys and gets a new check code). The file is Windows-1250, so a character the code
// page lacks, or a note line the file would not read back, is refused with a message that
// names it; a failed write is shown too, and the dialog stays open with what was typed.
// A file that cannot be read is reported as soon as the dialog is shown, which then closes
// with Cancel: nothing is written over a file that was not read.
#pragma once

#include <QDialog>
#include <array>
#include <filesystem>

#include "link/SiteFile.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zelvo {

class TNLS;

class TFPBXEdit : public QDialog {
    Q_OBJECT
public:
    TFPBXEdit(QWidget* owner, TNLS& texts, std::filesystem::path siteFile);

    void UpdateTexts();
    // Whether the site file was read; the message shown when it was not.
    bool Loaded() const { return Failure.isEmpty(); }
    QString ReadFailure() const { return Failure; }

    // The five values of a party, in the order name, street, town, postal code, e-mail.
    static constexpr std::size_t PartyFields = SitePartyFieldCount;
    QLineEdit* CustomerField(std::size_t index) const { return Customer.at(index); }
    QLineEdit* DealerField(std::size_t index) const { return Dealer.at(index); }
    QLineEdit* ExchangeNumber() const { return Pbx; }
    QPlainTextEdit* NumbersEdit() const { return NumberLines; }
    QPlainTextEdit* NoteEdit() const { return Note; }
    QPushButton* OkButton() const { return Ok; }
    QPushButton* CancelButton() const { return Cancel; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    using TPartyFields = std::array<QLineEdit*, PartyFields>;

    QGroupBox* PartyBox(const char* title, int tag, TPartyFields& fields);
    void Fill();
    // True when a field's text cannot go into the file: the message says which and why, and
    // the field takes the focus.
    bool Refused();
    void Save();

    TNLS& Nls;
    std::filesystem::path Path;
    TSiteFile Site;
    QString Failure;
    bool Shown = false;
    QGroupBox* CustomerBox;
    QGroupBox* DealerBox;
    TPartyFields Customer{};
    TPartyFields Dealer{};
    QLabel* PbxLabel;
    QLineEdit* Pbx;
    QGroupBox* NumbersBox;
    QPlainTextEdit* NumberLines;
    QGroupBox* NoteBox;
    QPlainTextEdit* Note;
    QPushButton* Ok;
    QPushButton* Cancel;
};

} // namespace zelvo
