/*
 * Builds the serial port list, speed list and address field of the communication dialog, and moves
 * values between them and port settings strings. The port list's first entries are the COM names
 * in order, and ShowPort relies on that to pick an entry by number without searching. Speeds keep
 * their number as item data, so reading back does not depend on the shown text.
 */
#include "app/CommFields.h"

#include <QComboBox>
#include <QLineEdit>

#include "link/PortSettings.h"
#include "link/SerialDevices.h"

namespace zelvo {

namespace {
// Entry n-1 is COMn for n from 1 to this count.
constexpr int ComNames = 8;
} // namespace

QComboBox* MakePortList(QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    // Wide enough for a device path, not only for "COM1".
    list->setMinimumContentsLength(14);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    QStringList named;
    for (int n = 1; n <= ComNames; ++n) {
        const std::string name = "COM" + std::to_string(n);
        list->addItem(QString::fromStdString(name));
        // The device path each COM name stands for is gathered so that the system's listing below
        // skips it.
        named << QString::fromStdString(DevicePathOf(name));
    }
    // A device a COM name already stands for is not listed twice.
    for (const QString& path : SystemSerialDevices())
        if (!named.contains(path))
            list->addItem(path);
    return list;
}

void ShowPort(QComboBox* list, const std::string& settings) {
    const std::string device = PortDeviceOf(settings);
    const std::optional<int> com = ComNumberOf(device);
    // A setting naming COM3 selects index 2 directly; COM12 is looked up by text, and a device not
    // listed is shown as typed text.
    const int index = com && *com <= ComNames ? *com - 1 : list->findText(QString::fromStdString(device));
    if (index >= 0)
        list->setCurrentIndex(index);
    else
        list->setEditText(QString::fromStdString(device));
}

std::string ChosenPort(const QComboBox* list) {
    const std::string device = list->currentText().trimmed().toStdString();
    // Any text ComNumberOf recognises comes back as "COMn"; other text is returned trimmed as it
    // is.
    if (const std::optional<int> com = ComNumberOf(device))
        return "COM" + std::to_string(*com);
    return device;
}

QComboBox* MakeSpeedList(QWidget* parent, std::span<const int> speeds) {
    auto* list = new QComboBox(parent);
    for (const int speed : speeds)
        list->addItem(QString::number(speed), speed);
    return list;
}

void ShowSpeed(QComboBox* list, const std::string& settings) {
    const std::optional<std::int32_t> speed = PortSpeedOf(settings);
    const int index = speed ? list->findData(static_cast<int>(*speed)) : -1;
    // With no speed, or one not in the list, entry 0 is chosen; ChosenSpeed then reads 0 only if
    // the list is empty, as an invalid item data converts to 0.
    list->setCurrentIndex(index >= 0 ? index : 0);
}

int ChosenSpeed(const QComboBox* list) {
    return list->currentData().toInt();
}

QLineEdit* MakeAddressField(QWidget* parent) {
    auto* field = new QLineEdit(parent);
    // Each 0 allows a digit without requiring it, and the blank after the semicolon fills unused
    // places, so the text can hold spaces.
    field->setInputMask(QStringLiteral("000.000.000.000; "));
    return field;
}

std::optional<int> FieldNumber(const QLineEdit* field, int lowest, int highest) {
    bool number = false;
    // The text is trimmed first, and the bounds are inclusive: "12a" fails, and " 80 " passes for
    // 1 to 65535.
    const int value = field->text().trimmed().toInt(&number);
    if (!number || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

} // namespace zelvo
