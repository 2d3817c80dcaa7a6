#include "widgets/CenterOver.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace zelvo {

namespace {

void PlaceOver(const QWidget* owner, QWidget* dialog) {
    const QRect frame = owner->frameGeometry();
    // Truncating division, as a signed integer division does.
    const int left = frame.left() + (frame.width() - dialog->width()) / 2;
    const int top = frame.top() + (frame.height() - dialog->height()) / 2;
    dialog->move(std::max(0, left), std::max(0, top));
}

// A dialog whose layout decides its size (a message box sizes itself only when shown) is
// placed again whenever it takes a new size, until it has been painted once: from then on
// the person may move it and it stays where they put it.
class TKeepCentred : public QObject {
public:
    TKeepCentred(const QWidget* owner, QWidget* dialog) : QObject(dialog), Owner(owner) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Resize && Owner)
            PlaceOver(Owner, dialog);
        else if (event->type() == QEvent::Paint)
            deleteLater();
        return false;
    }

private:
    const QWidget* Owner;
};

} // namespace

void CenterOver(const QWidget* owner, QWidget* dialog) {
    if (!owner || !dialog)
        return;
    if (!dialog->testAttribute(Qt::WA_Resized))
        dialog->adjustSize();
    PlaceOver(owner, dialog);
    if (!dialog->isVisible())
        dialog->installEventFilter(new TKeepCentred(owner, dialog));
}

} // namespace zelvo
