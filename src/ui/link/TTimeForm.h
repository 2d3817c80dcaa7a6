// The time dialog: the exchange's date and time as read from it beside the computer's, both
// running on once a second while the dialog is open. "Synchronise" sets the exchange's clock
// to the computer's.
#pragma once

#include <QDialog>
#include <QTimer>
#include <chrono>
#include <functional>

#include "config/LocalTime.h"

class QCalendarWidget;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace zelvo {

class TNLS;

class TTimeForm : public QDialog {
    Q_OBJECT
public:
    using TClock = std::function<std::chrono::system_clock::time_point()>;
    TTimeForm(QWidget* owner, TNLS& texts, const TLocalTime& exchange, TClock computer);

    // One second more on both clocks (the dialog's timer calls it).
    void Tick();
    TLocalTime ExchangeTime() const;
    QString ExchangeTimeText() const;
    QString ComputerTimeText() const;
    QPushButton* SynchroniseButton() const { return Synchronise; }
    QPushButton* CancelButton() const { return Cancel; }

private:
    void Show();

    TClock Computer;
    std::chrono::system_clock::time_point Exchange;
    QCalendarWidget* Calendar;
    QComboBox* Month;
    QSpinBox* Year;
    QLabel* ExchangeClock;
    QLabel* ComputerDate;
    QLabel* ComputerClock;
    QPushButton* Synchronise;
    QPushButton* Cancel;
    QTimer Seconds;
};

} // namespace zelvo
