// The technician log-on: the technicians of the settings file in a list, a password, and a
// button to create a new technician. OK is possible exactly when a technician is chosen and
// the encoded password matches the one kept for that name. Leaving the dialog writes every
// technician back; the list never shrinks.
#pragma once

#include <QDialog>
#include <map>
#include <string>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zelvo {

class TNLS;
class TSettings;

class TFLogos : public QDialog {
    Q_OBJECT
public:
    TFLogos(QWidget* owner, TNLS& texts, TSettings& settings);
    ~TFLogos() override;

    // The technician chosen by OK.
    QString Technician() const;

    QComboBox* Technicians() const { return List; }
    QLineEdit* PasswordEdit() const { return PasswordField; }
    QPushButton* OkButton() const { return Ok; }
    QPushButton* NewButton() const { return New; }
    // Adds or replaces a technician, as the new-technician dialog does.
    void AddTechnician(const QString& name, const QString& password);

private:
    void Check();
    void NewTechnician();

    TNLS& Nls;
    TSettings& Settings;
    std::vector<std::pair<std::string, std::string>> Passwords; // in the settings file's order
    QComboBox* List;
    QLineEdit* PasswordField;
    QPushButton* Ok;
    QPushButton* New;
};

} // namespace zelvo
