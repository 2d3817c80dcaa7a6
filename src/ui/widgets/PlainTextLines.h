// The lines of a plain text box exactly as they stand. toPlainText() turns no-break spaces
// into plain ones, which would change a file's bytes on a save that changed nothing; a line
// separator (Shift+Enter) ends a line like Enter does.
#pragma once

#include <QStringList>

class QPlainTextEdit;

namespace zelvo {

QStringList PlainTextLines(const QPlainTextEdit& edit);

} // namespace zelvo
