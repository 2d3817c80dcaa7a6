/*
 * Replaces each splitter handle with one that fills itself darker than the window, draws lines
 * along both long edges and places a centred line of seven square dots.
 */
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
        // A shade darker than the window, so the bar stands out from the frames beside it.
        painter.fillRect(bar, palette().color(QPalette::Window).darker(112));
        const bool upright = orientation() == Qt::Horizontal; // the bar stands between two panes side by side
        painter.setPen(palette().color(QPalette::Mid));
        if (upright) {
            painter.drawLine(bar.left(), bar.top(), bar.left(), bar.bottom());
            painter.drawLine(bar.right(), bar.top(), bar.right(), bar.bottom());
        } else {
            painter.drawLine(bar.left(), bar.top(), bar.right(), bar.top());
            painter.drawLine(bar.left(), bar.bottom(), bar.right(), bar.bottom());
        }
        // Seven 2-pixel dots 4 pixels apart, centred on the bar: for i = 0..6 the offset (i - 3) *
        // 4 runs -12, -8, ..., 12.
        constexpr int Dots = 7;
        constexpr int Pitch = 4;
        constexpr int Dot = 2;
        // For Dot = 2, Dot / 2 - 1 is 0, so each dot's top-left corner sits on the bar's centre.
        const QPoint middle = bar.center() - QPoint(Dot / 2 - 1, Dot / 2 - 1);
        for (int i = 0; i < Dots; ++i) {
            const int offset = (i - Dots / 2) * Pitch;
            const QPoint at = upright ? middle + QPoint(0, offset) : middle + QPoint(offset, 0);
            painter.fillRect(QRect(at, QSize(Dot, Dot)), palette().color(QPalette::Dark));
        }
    }
};

} // namespace

TGripSplitter::TGripSplitter(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent) {
    // A 7-pixel handle leaves room between the two edge lines for the 2-pixel dots.
    setHandleWidth(HandleWidth);
}

QSplitterHandle* TGripSplitter::createHandle() {
    return new TGripHandle(orientation(), this);
}

} // namespace zelvo
