/*
 * Compares an entry's size hint with the part of its cell the viewport shows, and shows the whole
 * display text as a tooltip only when the hint is wider.
 */
#include "editors/TCutTextTip.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

namespace zelvo {

bool TCutTextTip::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                            const QModelIndex& index) {
    // An entry with a tooltip of its own keeps it.
    if (!event || !view || event->type() != QEvent::ToolTip || !index.isValid() ||
        index.data(Qt::ToolTipRole).isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // Clipping to the viewport makes a cell scrolled partly out of sight count as cut, even when
    // its text fits the cell.
    const QRect shown = option.rect.intersected(view->viewport()->rect());
    if (sizeHint(option, index).width() > shown.width())
        QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(), view->viewport(), shown);
    else
        QToolTip::hideText();
    return true;
}

} // namespace zelvo
