// The owner-drawn panel of the status line: while the link is held, a blinking link symbol
// and the exchange's clock as last read.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

namespace zelvo {

class TStatusClock : public QWidget {
    Q_OBJECT
public:
    explicit TStatusClock(QWidget* parent = nullptr);
    // Draws only while the link is held.
    void Show(bool held, bool blinkPhase, const std::array<std::uint8_t, 7>& clock);
    QString ClockText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool Held = false;
    bool Blink = false;
    std::array<std::uint8_t, 7> Clock{0xFF};
};

} // namespace zelvo
