#include "app/DeveloperMode.h"

#include <QFileInfo>
#include <QSettings>
#include <cstdint>

namespace zelvo {

QString DeveloperAccessCode() {
    // Derived from a phrase, so the code stands nowhere in the program as one number.
    std::uint64_t h = 1469598103934665603ull;
    for (char ch : QByteArrayLiteral("zelvo developer access")) {
        h ^= static_cast<std::uint8_t>(ch);
        h *= 1099511628211ull;
    }
    return QStringLiteral("%1").arg(h % 10000000000ull, 10, 10, QLatin1Char('0'));
}

bool ReadDeveloperMode() {
    const QSettings system(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Zelvo"),
                           QStringLiteral("ZelvoProgram"));
    const QFileInfo file(system.fileName());
    if (!file.exists())
        return false;
#ifndef Q_OS_WIN
    // A file an ordinary user could write would hand out the supervisor level.
    if (file.ownerId() != 0 || file.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther))
        return false;
#endif
    return system.value(QStringLiteral("Id")).toString() == DeveloperAccessCode();
}

} // namespace zelvo
