#include "editors/TGripSplitter.h"

#include <QPainter>
#include <QSplitterHandle>

namespace zelvo {

namespace {

class TGripHandle : public QSplitterHandle {
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        const QRect bar = rect();
        painter.fillRect(bar, palette().color(QPalette::Button));
        const bool across = orientation() == Qt::Horizontal; // the bar stands upright between two panes
        painter.setPen(palette().color(QPalette::Mid));
        if (across) {
            painter.drawLine(bar.left(), bar.top(), bar.left(), bar.bottom());
            painter.drawLine(bar.right(), bar.top(), bar.right(), bar.bottom());
        } else {
            painter.drawLine(bar.left(), bar.top(), bar.right(), bar.top());
            painter.drawLine(bar.left(), bar.bottom(), bar.right(), bar.bottom());
        }
        constexpr int Dots = 5;
        constexpr int Pitch = 4;
        const QPoint middle = bar.center();
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::Dark));
        for (int i = 0; i < Dots; ++i) {
            const int offset = (i - Dots / 2) * Pitch;
            const QPoint at =
                across ? QPoint(middle.x(), middle.y() + offset) : QPoint(middle.x() + offset, middle.y());
            painter.drawEllipse(at, 1, 1);
        }
    }
};

} // namespace

TGripSplitter::TGripSplitter(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent) {
    setHandleWidth(HandleWidth);
}

QSplitterHandle* TGripSplitter::createHandle() {
    return new TGripHandle(orientation(), this);
}

} // namespace zelvo
