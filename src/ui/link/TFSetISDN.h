// The ISDN modules an upload goes to: six boxes, all ticked, of which those the configuration
// has are shown (box i when it has at least 2 × i ISDN lines, box 6 above 11).
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

class QCheckBox;
class QPushButton;

namespace zelvo {

class TNLS;

class TFSetISDN : public QDialog {
    Q_OBJECT
public:
    TFSetISDN(QWidget* owner, TNLS& texts, std::size_t isdnLines);

    // Bit i - 1 for each ticked module i that is shown.
    std::uint8_t Selection() const;
    QCheckBox* Box(int module) const { return Boxes[static_cast<std::size_t>(module - 1)]; }
    QPushButton* OkButton() const { return Ok; }

private:
    std::array<QCheckBox*, 6> Boxes{};
    QPushButton* Ok;
};

} // namespace zelvo
