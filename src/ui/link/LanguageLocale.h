// The locale of the program's language, for the date widgets of the service dialogs, so a
// calendar shows its month and day names in the language the person chose.
#pragma once

#include <QLocale>
#include <string>

namespace zelvo {

inline QLocale LanguageLocale(const std::string& code) {
    if (code == "Cz")
        return QLocale(QLocale::Czech, QLocale::Czechia);
    if (code == "De")
        return QLocale(QLocale::German, QLocale::Germany);
    if (code == "Spa")
        return QLocale(QLocale::Spanish, QLocale::Spain);
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

} // namespace zelvo
