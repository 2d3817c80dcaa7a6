// A dialog that cannot do its work (its file could not be read) says why as soon as it is shown
// and closes with Cancel.
#pragma once

#include <QString>

class QDialog;

namespace zelvo {

// Deferred to the event loop: a dialog cannot finish while exec() is still showing it.
void RefuseWhenShown(QDialog& dialog, const QString& caption, const QString& reason);

} // namespace zelvo
