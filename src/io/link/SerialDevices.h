// The serial devices the system reports, for a person to choose a port from.
#pragma once

#include <QStringList>

namespace zelvo {

// Their paths ("/dev/ttyUSB0"), sorted. Pseudo-terminals are not reported by the system;
// they are typed by hand.
QStringList SystemSerialDevices();

} // namespace zelvo
