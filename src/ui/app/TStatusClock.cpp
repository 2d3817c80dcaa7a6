/*
 * Draws the link symbol and exchange clock in the status line. Show stores the held flag, blink
 * phase and clock bytes, then asks for a repaint. paintEvent draws only while the link is held,
 * and ClockText turns the bytes into a time in the system locale.
 */
#include "app/TStatusClock.h"

#include <QLocale>
#include <QPainter>
#include <QTime>

#include "config/Bytes.h"

namespace zelvo {

TStatusClock::TStatusClock(QWidget* parent) : QWidget(parent) {}

void TStatusClock::Show(bool held, bool blinkPhase, const std::array<std::uint8_t, 7>& clock) {
    Held = held;
    Blink = blinkPhase;
    Clock = clock;
    update();
}

QString TStatusClock::ClockText() const {
    // Only byte 0 starts at 0xFF, so it alone marks a clock that was never stored.
    if (Clock[0] == 0xFF)
        return {}; // never read
    // hour, minute ... second; a byte with a digit above 9 counts as 0
    const QTime time(FromBcd(Clock[0]) % 24, FromBcd(Clock[1]) % 60, FromBcd(Clock[6]) % 60);
    return QLocale::system().toString(time, QLocale::LongFormat);
}

void TStatusClock::paintEvent(QPaintEvent*) {
    if (!Held)
        return;
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    // The circle sits at x 2 to 13 and its shade alternates with the blink phase; the clock text
    // starts just right of it at x 14.
    painter.setBrush(Blink ? QColor(0, 160, 0) : QColor(0, 90, 0));
    painter.drawEllipse(QRect(2, 2, 11, 11));
    painter.setPen(palette().windowText().color());
    painter.drawText(QRect(14, 0, width() - 14, height()), Qt::AlignVCenter | Qt::AlignLeft, ClockText());
}

} // namespace zelvo
