/*
 * Shows the system's open and save dialogs, or in TModals' quiet mode records the folder and
 * proposed name and returns the next queued file answer instead. Filters arrive as
 * "description|mask" text and are turned into Qt's form first.
 */
#include "widgets/TFileDialogs.h"

#include <QFileDialog>

#include "widgets/TModals.h"

namespace zelvo {

QString TFileDialogs::QtFilter(const QString& filter) {
    const QStringList parts = filter.split('|');
    if (parts.size() < 2)
        return filter.isEmpty() ? QStringLiteral("*.cfg") : filter;
    const QString description = parts[0];
    // A description that already names its mask, as "Text (*.cfg)", is kept so the mask is not
    // added twice.
    return description.contains('(') ? description : description + " (" + parts[1] + ")";
}

QString TFileDialogs::OpenFileName(QWidget* owner, const QString& folder, const QString& filter) {
    if (TModals::IsQuiet())
        return TModals::TakeFile({folder, {}});
    return QFileDialog::getOpenFileName(owner, {}, folder, QtFilter(filter));
}

QString TFileDialogs::SaveFileName(QWidget* owner, const QString& folder, const QString& proposed,
                                   const QString& filter, const QString& defaultSuffix) {
    if (TModals::IsQuiet())
        return TModals::TakeFile({folder, proposed});
    QFileDialog dialog(owner, {}, folder, QtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    if (!proposed.isEmpty())
        dialog.selectFile(proposed);
    // Cancel, or an accept with nothing selected, gives an empty string, the same as an empty
    // queued answer.
    return TModals::Run(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
               ? dialog.selectedFiles().front()
               : QString();
}

} // namespace zelvo
