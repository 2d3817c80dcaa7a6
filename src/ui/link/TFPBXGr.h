// The new folder dialog of the site directory: one name. OK is taken only for a plain folder
// name (one path component, no blanks around it), so the folder is made where the directory
// shows it; any other name is refused with a message and the dialog stays open.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace zelvo {

class TNLS;

class TFPBXGr : public QDialog {
    Q_OBJECT
public:
    TFPBXGr(QWidget* owner, TNLS& texts);

    void UpdateTexts();
    QString Name() const;

    QLineEdit* NameEdit() const { return NameField; }
    QPushButton* OkButton() const { return Ok; }

private:
    void Confirm();

    TNLS& Nls;
    QLineEdit* NameField;
    QPushButton* Ok;
};

// Creates the folder name inside parent, and nothing else: no missing parent on the way.
// False with a reason when the name is not a plain folder name, when an entry of that name
// exists already, or when the system refuses; the caller shows text 9405 with the name and
// the reason.
bool CreateSiteFolder(const QString& parent, const QString& name, QString& error);

} // namespace zelvo
