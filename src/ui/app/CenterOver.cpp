#include "app/CenterOver.h"

#include <QWidget>
#include <algorithm>

namespace zelvo {

void CenterOver(const QWidget* owner, QWidget* dialog) {
    if (!owner || !dialog)
        return;
    const QRect frame = owner->frameGeometry();
    // Truncating division, as a signed integer division does.
    const int left = frame.left() + (frame.width() - dialog->width()) / 2;
    const int top = frame.top() + (frame.height() - dialog->height()) / 2;
    dialog->move(std::max(0, left), std::max(0, top));
}

} // namespace zelvo
