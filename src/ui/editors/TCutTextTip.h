// An item delegate that shows an entry's whole text as its tooltip when the view cuts it,
// either because the text is longer than its cell or because the cell reaches out of the view.
// Entries that are shown whole get no tooltip.
#pragma once

#include <QStyledItemDelegate>

namespace zelvo {

class TCutTextTip : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};

} // namespace zelvo
