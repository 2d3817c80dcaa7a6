/*
 * Walks the document's blocks in order, splitting each at line separators, so one separator in a
 * block yields two lines.
 */
#include "widgets/PlainTextLines.h"

#include <QPlainTextEdit>
#include <QTextBlock>

namespace zelvo {

QStringList PlainTextLines(const QPlainTextEdit& edit) {
    QStringList lines;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next())
        lines += block.text().split(QChar::LineSeparator);
    return lines;
}

} // namespace zelvo
