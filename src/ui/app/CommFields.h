// The fields the communication dialog shows twice: a serial port list, a speed list and a
// masked IPv4 address, each with how it is filled from and read back into a setting.
#pragma once

#include <QString>
#include <optional>
#include <span>
#include <string>

class QComboBox;
class QLineEdit;
class QWidget;

namespace zelvo {

// COM1 to COM8, then the system's other serial devices; editable, so that any device path
// (a pseudo-terminal, which the system does not list) can be typed.
QComboBox* MakePortList(QWidget* parent);
// Shows the device of a port settings string: its entry when the list has one, else the
// name as typed text.
void ShowPort(QComboBox* list, const std::string& settings);
// The device chosen or typed, blanks around it removed; a COM name as "COMn". Empty when
// nothing is there.
std::string ChosenPort(const QComboBox* list);

QComboBox* MakeSpeedList(QWidget* parent, std::span<const int> speeds);
// Selects the speed a port settings string names; the first entry when it names none of them.
void ShowSpeed(QComboBox* list, const std::string& settings);
int ChosenSpeed(const QComboBox* list);

// Four groups of up to three digits separated by dots.
QLineEdit* MakeAddressField(QWidget* parent);

// A whole number typed into a field, when it is one within the bounds.
std::optional<int> FieldNumber(const QLineEdit* field, int lowest, int highest);

} // namespace zelvo
