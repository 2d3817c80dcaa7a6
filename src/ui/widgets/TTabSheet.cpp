#include "widgets/TTabSheet.h"

#include <QTabWidget>

namespace zelvo {

QTabWidget* TTabSheet::PageControl() const {
    // A QTabWidget keeps its pages in a stacked widget of its own.
    QWidget* stack = parentWidget();
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

QString TTabSheet::Caption() const {
    if (QTabWidget* pages = PageControl(); pages && pages->indexOf(this) >= 0)
        return pages->tabText(pages->indexOf(this));
    return windowTitle();
}

void TTabSheet::SetCaption(const QString& caption) {
    setWindowTitle(caption);
    if (QTabWidget* pages = PageControl(); pages && pages->indexOf(this) >= 0)
        pages->setTabText(pages->indexOf(this), caption);
}

} // namespace zelvo
