// Developer mode grants the supervisor level without questions (except the user change).
// It is switched on by a system-wide settings file that only the administrator can write
// (/etc/xdg/Zelvo/ZelvoProgram.conf on Linux), whose value Id holds the access code.
#pragma once

#include <QString>

namespace zelvo {

// The ten-digit access code, built at run time.
QString DeveloperAccessCode();
// Whether the system settings switch developer mode on.
bool ReadDeveloperMode();

} // namespace zelvo
