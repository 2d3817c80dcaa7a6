/*
 * Lists the .cfg files of one folder in a dialog and reports what the user picked: a file path, a
 * wish for another folder, or nothing. Choose skips the dialog when the folder holds no such file
 * or exactly one, and otherwise runs it modally and reads the chosen row.
 */
#include "app/TFFile.h"

#include <QDir>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/CenterOver.h"
#include "widgets/DialogButtons.h"
#include "widgets/TModals.h"
#include "widgets/TTranslator.h"
#include "widgets/Tags.h"

namespace zelvo {

QStringList TFFile::ConfigurationFiles(const QString& folder) {
    QStringList files;
    // Names are sorted ignoring letter case, and the extension matches in any case, so "A.CFG" and
    // "b.cfg" both appear in that order.
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (name.endsWith(QLatin1String(".cfg"), Qt::CaseInsensitive))
            files.push_back(name);
    return files;
}

TFFile::TFFile(QWidget* owner, TNLS& texts, bool otherFolderEnabled, const QString& folder)
    : QDialog(owner), Folder(folder) {
    SetTag(this, 2008);
    setWindowTitle(QStringLiteral("Otevřít konfiguraci"));
    Files = new QListWidget(this);
    Files->addItems(ConfigurationFiles(folder));
    // The first row starts current, so pressing OK without a click picks the first file.
    Files->setCurrentRow(0);
    Other = new QPushButton(QStringLiteral("Jiný adresář..."), this);
    SetTag(Other, 115);
    Other->setEnabled(otherFolderEnabled);
    const TDialogButtons buttons = MakeDialogButtons(this, {Other});
    buttons.Ok->setDefault(true);
    connect(buttons.Ok, &QPushButton::clicked, this, &QDialog::accept);
    // The other-folder button closes the dialog as rejected, but the flag lets Choose tell it
    // apart from a cancel.
    connect(Other, &QPushButton::clicked, this, [this] {
        OtherChosen = true;
        reject();
    });
    connect(Files, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Files);
    layout->addLayout(buttons.Row);
    TTranslator(texts).TranslateForm(this, true);
    CenterOver(owner, this);
}

TFFile::TChoice TFFile::Choose() {
    // The folder is listed again here, so with exactly one file, say "x.cfg", Path becomes the
    // folder joined with "x.cfg" and no dialog appears.
    const QStringList names = ConfigurationFiles(Folder);
    if (names.isEmpty())
        return TChoice::Nothing;
    if (names.size() == 1) {
        Path = QDir(Folder).filePath(names.front());
        return TChoice::File;
    }
    if (TModals::Run(*this) == QDialog::Accepted && Files->currentItem()) {
        Path = QDir(Folder).filePath(Files->currentItem()->text());
        return TChoice::File;
    }
    return OtherChosen ? TChoice::OtherFolder : TChoice::Nothing;
}

} // namespace zelvo
