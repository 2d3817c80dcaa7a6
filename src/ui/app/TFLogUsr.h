// A new technician: a name, a password and its confirmation. OK is possible exactly when the
// name is usable, the password is not empty and the confirmation equals it.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace zelvo {

class TNLS;

class TFLogUsr : public QDialog {
    Q_OBJECT
public:
    TFLogUsr(QWidget* owner, TNLS& texts);

    QString Name() const;
    QString Password() const;

    // A name kept as a key of the settings file must read back as itself: no "=", and no
    // ";" or "[" first; blanks around it are dropped.
    static bool UsableName(const QString& name);

    QLineEdit* NameEdit() const { return NameField; }
    QLineEdit* PasswordEdit() const { return PasswordField; }
    QLineEdit* ConfirmationEdit() const { return Confirmation; }
    QPushButton* OkButton() const { return Ok; }

private:
    void Check();

    QLineEdit* NameField;
    QLineEdit* PasswordField;
    QLineEdit* Confirmation;
    QPushButton* Ok;
};

} // namespace zelvo
