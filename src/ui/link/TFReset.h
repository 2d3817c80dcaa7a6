// The reset dialog: boot from the flash memory, a plain reset, or a boot at a set date and
// time (the date and time fields are for that one only). Yes confirms, No does nothing.
#pragma once

#include <QDialog>
#include <chrono>
#include <cstdint>

class QDateEdit;
class QTimeEdit;
class QPushButton;

namespace zelvo {

class TNLS;
class TRadioGroup;

class TFReset : public QDialog {
    Q_OBJECT
public:
    TFReset(QWidget* owner, TNLS& texts, std::chrono::system_clock::time_point now);

    // The reset kind of the item chosen (3, 0 or 2) and the date and time of a timed one.
    std::uint8_t Kind() const;
    std::chrono::system_clock::time_point When() const;

    TRadioGroup* Kinds() const { return KindGroup; }
    QDateEdit* DateField() const { return Date; }
    QTimeEdit* TimeField() const { return Time; }
    QPushButton* ConfirmButton() const { return Confirm; }
    QPushButton* CancelButton() const { return Cancel; }

private:
    void ShowKind(int index);

    TRadioGroup* KindGroup;
    QDateEdit* Date;
    QTimeEdit* Time;
    QPushButton* Confirm;
    QPushButton* Cancel;
};

} // namespace zelvo
