/*
 * Lists the technicians loaded from the settings in a combo box, and enables OK only when the
 * typed password, once encoded, equals the one kept for the selected name. The combo box and the
 * Passwords vector are filled together, and AddTechnician extends both. The new-technician dialog
 * feeds AddTechnician, and the destructor saves Passwords whatever the dialog's result.
 */
#include "app/TFLogos.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "access/TechnicianPassword.h"
#include "app/TFLogUsr.h"
#include "app/TSettings.h"
#include "text/Cp1250.h"
#include "widgets/CenterOver.h"
#include "widgets/DialogButtons.h"
#include "widgets/TModals.h"
#include "widgets/TTranslator.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace {
// Technicians' passwords are encoded from their Windows-1250 bytes.
std::string Encoded(const QString& password) {
    // The conversion to Windows-1250 can fail; in that case the password's UTF-8 bytes are encoded
    // instead.
    const auto bytes = Utf8ToCp1250(password.toStdString());
    return EncodeTechnicianPassword(bytes ? *bytes : password.toStdString());
}
} // namespace

TFLogos::TFLogos(QWidget* owner, TNLS& texts, TSettings& settings) : QDialog(owner), Nls(texts), Settings(settings) {
    SetTag(this, 9200);
    setWindowTitle(QStringLiteral("Přihlášení technika"));
    List = new QComboBox(this);
    PasswordField = new QLineEdit(this);
    PasswordField->setEchoMode(QLineEdit::Password);
    PasswordField->setMaxLength(static_cast<int>(TechnicianPasswordMaxLength));
    auto* nameLabel = new QLabel(QStringLiteral("Technik:"), this);
    auto* passwordLabel = new QLabel(QStringLiteral("Heslo:"), this);
    SetTag(nameLabel, 9201);
    SetTag(passwordLabel, 9202);
    New = new QPushButton(QStringLiteral("Nový"), this);
    SetTag(New, 112);
    const TDialogButtons buttons = MakeDialogButtons(this, {New});
    Ok = buttons.Ok;
    connect(Ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(New, &QPushButton::clicked, this, &TFLogos::NewTechnician);
    connect(PasswordField, &QLineEdit::textChanged, this, &TFLogos::Check);
    // Choosing another technician checks the typed password again, this time against that
    // technician's kept one.
    connect(List, &QComboBox::currentIndexChanged, this, &TFLogos::Check);

    auto* form = new QFormLayout;
    form->addRow(nameLabel, List);
    form->addRow(passwordLabel, PasswordField);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons.Row);
    TTranslator(texts).TranslateForm(this, true);

    Passwords = Settings.LoadTechnicians();
    for (const auto& [name, password] : Passwords)
        List->addItem(QString::fromStdString(name));
    // With at least one technician, the first one is selected and the cursor waits in the password
    // field. With none, Check finds no entry and OK stays disabled until a new technician is
    // added.
    if (List->count() > 0) {
        List->setCurrentIndex(0);
        PasswordField->setFocus();
    }
    Check();
    CenterOver(owner, this);
}

// The save's result is discarded, so a write failure is not reported from here.
TFLogos::~TFLogos() {
    // Whatever the result, every technician goes back to the settings file.
    (void)Settings.SaveTechnicians(Passwords);
}

QString TFLogos::Technician() const {
    return List->currentText();
}

void TFLogos::Check() {
    const std::string name = List->currentText().toStdString();
    // Takes the first entry with exactly the selected name; a name with no entry keeps OK
    // disabled.
    const auto kept = std::find_if(Passwords.begin(), Passwords.end(), [&](const auto& p) { return p.first == name; });
    Ok->setEnabled(List->currentIndex() >= 0 && kept != Passwords.end() &&
                   kept->second == Encoded(PasswordField->text()));
}

void TFLogos::AddTechnician(const QString& name, const QString& password) {
    const std::string key = name.toStdString();
    const auto kept = std::find_if(Passwords.begin(), Passwords.end(), [&](const auto& p) { return p.first == key; });
    if (kept != Passwords.end()) {
        // A name that already exists keeps its place and only its password changes, so the list
        // never gets a duplicate.
        kept->second = Encoded(password);
    } else {
        Passwords.emplace_back(key, Encoded(password));
        List->addItem(name);
    }
    // Selecting the name and filling in its password lets Check enable OK at once, so the new
    // technician can log on with one press.
    List->setCurrentText(name);
    PasswordField->setText(password);
    Ok->setFocus();
    Check();
}

void TFLogos::NewTechnician() {
    TFLogUsr dialog(this, Nls);
    if (TModals::Run(dialog) == QDialog::Accepted)
        AddTechnician(dialog.Name(), dialog.Password());
}

} // namespace zelvo
