/*
 * Collects a new technician's name and a password typed twice, and keeps OK enabled only while
 * Check finds the name usable and both password fields equal and not empty. The caller reads Name
 * and Password once the dialog has been accepted.
 */
#include "app/TFLogUsr.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "access/TechnicianPassword.h"
#include "widgets/CenterOver.h"
#include "widgets/DialogButtons.h"
#include "widgets/TTranslator.h"
#include "widgets/Tags.h"

namespace zelvo {

TFLogUsr::TFLogUsr(QWidget* owner, TNLS& texts) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Nový technik"));
    NameField = new QLineEdit(this);
    PasswordField = new QLineEdit(this);
    Confirmation = new QLineEdit(this);
    // Both password fields hide their text and share the length limit of technician passwords, so
    // the confirmation can never be longer than the password it confirms.
    for (QLineEdit* secret : {PasswordField, Confirmation}) {
        secret->setEchoMode(QLineEdit::Password);
        secret->setMaxLength(static_cast<int>(TechnicianPasswordMaxLength));
    }
    auto* nameLabel = new QLabel(QStringLiteral("Jméno:"), this);
    auto* passwordLabel = new QLabel(QStringLiteral("Heslo:"), this);
    SetTag(nameLabel, 9102);
    SetTag(passwordLabel, 9202);
    const TDialogButtons buttons = MakeDialogButtons(this);
    Ok = buttons.Ok;
    connect(Ok, &QPushButton::clicked, this, &QDialog::accept);
    // Every edit in any of the three fields runs Check again, so OK follows the input as it is
    // typed.
    for (QLineEdit* field : {NameField, PasswordField, Confirmation})
        connect(field, &QLineEdit::textChanged, this, &TFLogUsr::Check);

    auto* form = new QFormLayout;
    form->addRow(nameLabel, NameField);
    form->addRow(passwordLabel, PasswordField);
    form->addRow(QString(), Confirmation);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons.Row);
    TTranslator(texts).TranslateForm(this, true);
    // Called once before the dialog shows, so OK starts disabled while all fields are empty.
    Check();
    CenterOver(owner, this);
}

bool TFLogUsr::UsableName(const QString& name) {
    const QString trimmed = name.trimmed();
    // The name is trimmed before it is judged. For example, "  tech1 " is usable, while " ;x" is
    // refused because, once trimmed, it starts with a semicolon.
    return !trimmed.isEmpty() && !trimmed.contains('=') && !trimmed.startsWith(';') && !trimmed.startsWith('[');
}

QString TFLogUsr::Name() const {
    // Trimmed exactly as UsableName trims before judging, so the key that is kept is the text that
    // passed the check.
    return NameField->text().trimmed();
}
QString TFLogUsr::Password() const {
    return PasswordField->text();
}

void TFLogUsr::Check() {
    Ok->setEnabled(UsableName(NameField->text()) && !PasswordField->text().isEmpty() &&
                   Confirmation->text() == PasswordField->text());
}

} // namespace zelvo
