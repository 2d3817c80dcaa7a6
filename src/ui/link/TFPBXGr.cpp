/*
 * Asks for the name of a new folder and creates it. Confirm accepts only a name that
 * IsPlainFolderName allows; otherwise it warns and keeps the dialog open with the name selected.
 * CreateSiteFolder checks the name again, makes the folder inside the parent, and reports any
 * failure as a system error message.
 */
#include "link/TFPBXGr.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "link/SiteFile.h"
#include "widgets/CenterOver.h"
#include "widgets/DialogButtons.h"
#include "widgets/TQuestions.h"
#include "widgets/TTranslator.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace fs = std::filesystem;

TFPBXGr::TFPBXGr(QWidget* owner, TNLS& texts) : QDialog(owner), Nls(texts) {
    SetTag(this, 8010);
    setWindowTitle(QString::fromUtf8("Nový adresář"));
    NameField = new QLineEdit(this);
    NameField->setMinimumWidth(240);
    auto* nameLabel = new QLabel(QString::fromUtf8("Jméno:"), this);
    SetTag(nameLabel, 9102);
    nameLabel->setBuddy(NameField);
    const TDialogButtons buttons = MakeDialogButtons(this);
    Ok = buttons.Ok;
    Ok->setDefault(true);
    connect(Ok, &QPushButton::clicked, this, &TFPBXGr::Confirm);

    auto* form = new QFormLayout;
    form->addRow(nameLabel, NameField);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons.Row);
    NameField->setFocus();
    UpdateTexts();
    CenterOver(owner, this);
}

void TFPBXGr::UpdateTexts() {
    TTranslator(Nls).TranslateForm(this, true);
}

QString TFPBXGr::Name() const {
    return NameField->text();
}

void TFPBXGr::Confirm() {
    if (IsPlainFolderName(Name().toStdString())) {
        accept();
        return;
    }
    TQuestions::Inform(this, QString::fromStdString(Nls.GetText(2031)), QString::fromStdString(Nls.GetText(9404)),
                       QMessageBox::Warning);
    NameField->setFocus();
    NameField->selectAll();
}

// This returns true only when a new folder was made, and error is set only when it returns false.
bool CreateSiteFolder(const QString& parent, const QString& name, QString& error) {
    const auto refuse = [&error](std::errc code) {
        error = QString::fromStdString(std::make_error_code(code).message());
        return false;
    };
    if (!IsPlainFolderName(name.toStdString()))
        return refuse(std::errc::invalid_argument);
    // The path is built from UTF-16 strings, so characters beyond ASCII reach the native path.
    const fs::path target = fs::path(parent.toStdU16String()) / fs::path(name.toStdU16String());
    std::error_code failure;
    // create_directory says false without an error for a folder that exists; an entry of that
    // name of another kind is an error of its own.
    if (fs::create_directory(target, failure))
        return true;
    if (failure) {
        error = QString::fromStdString(failure.message());
        return false;
    }
    // This is reached when an entry of that name already exists, which counts as a failure with
    // the file-exists message.
    return refuse(std::errc::file_exists);
}

} // namespace zelvo
