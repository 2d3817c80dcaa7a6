/*
 * Collects each available port's system location, sorted, with duplicates removed.
 */
#include "link/SerialDevices.h"

#include <QSerialPortInfo>

namespace zelvo {

QStringList SystemSerialDevices() {
    QStringList paths;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
        paths << port.systemLocation();
    paths.sort();
    paths.removeDuplicates();
    return paths;
}

} // namespace zelvo
