/*
 * Holds the main menu and toolbar as constant tables. Each menu entry gives its tag, its parent's
 * tag (0 for a top-level submenu), its kind, its Czech text, its shortcut and an optional option.
 * Submenus stand before their items, and the help entries are appended to the others at compile
 * time. Callers get read-only spans over the tables, and MenuEntryShown filters entries by the
 * options the caller says are on.
 */
#include "app/MainMenuTable.h"

#include <array>

namespace zelvo {

namespace {

using K = TMenuKind;
using O = TMenuOption;

// Separators carry tag 0; their option shows or hides them with the items they stand by.
constexpr std::array<TMenuEntry, 62> Entries = {{
    {100, 0, K::Submenu, "Data", ""},
    {101, 100, K::Item, "Nový", ""},
    {102, 100, K::Item, "Otevřít...", "F3"},
    {103, 100, K::Item, "Zavřít", "Ctrl+F4"},
    {104, 100, K::Item, "Uložit", "F2"},
    {105, 100, K::Item, "Uložit jako...", ""},
    {0, 100, K::Separator, "", ""},
    {107, 100, K::Item, "Firemní hodnoty", ""},
    {0, 100, K::Separator, "", ""},
    {125, 100, K::Item, "Ústředny", "", O::Pbx},
    {126, 100, K::Item, "Odpojit ústřednu", "", O::Pbx},
    {127, 100, K::Item, "Historie ústředny...", "", O::Pbx},
    {0, 100, K::Separator, "", "", O::Pbx},
    {108, 100, K::Item, "Z ústředny", ""},
    {109, 100, K::Item, "Do ústředny", ""},
    {118, 100, K::Item, "Porovnat konfigurace...", ""},
    {111, 100, K::Submenu, "Načtení starší verze programu", ""},
    {112, 111, K::Item, "Ze souboru ...", ""},
    {115, 100, K::Item, "Reset ústředny", ""},
    {172, 100, K::Item, "Synchronizace času", ""},
    {173, 100, K::Item, "Nahrání SW do ústředny", ""},
    {175, 100, K::Item, "Start ústředny z FLASH", ""},
    {0, 100, K::Separator, "", "", O::K7},
    {176, 100, K::Item, "Reset do zavaděče", "", O::K7},
    {174, 100, K::Item, "Nahrání do ext. FLASH", "", O::K7},
    {0, 100, K::Separator, "", "", O::K7},
    {171, 100, K::Item, "Konverze HEX", "", O::K7},
    {114, 100, K::Item, "Nahrání SW do modulů ISDN", "", O::Isdn},
    {116, 100, K::Item, "Trasování modulu ISDN", ""},
    {0, 100, K::Separator, "", ""},
    {117, 100, K::Item, "Tisk aktuálního okna", ""},
    {120, 100, K::Submenu, "Tisk sestav", ""},
    {121, 120, K::Item, "Globální data", ""},
    {122, 120, K::Item, "HW konfigurace", ""},
    {123, 120, K::Submenu, "Číslovací plán", ""},
    {131, 123, K::Item, "Podle čísel", ""},
    {130, 123, K::Item, "Podle portů", ""},
    {151, 120, K::Item, "Vnější linky - typy linek", ""},
    {140, 120, K::Submenu, "Zkrácené volby", ""},
    {141, 140, K::Item, "Osobní", ""},
    {142, 140, K::Item, "Společné", ""},
    {150, 120, K::Item, "Číslování služeb", ""},
    {152, 120, K::Item, "ARS - analýza volby", ""},
    {153, 120, K::Item, "ARS - trasy", ""},
    {154, 120, K::Item, "Čísla pro oprávnění", ""},
    {155, 120, K::Item, "Přiřazení svazků a oprávnění", ""},
    {156, 120, K::Item, "Časy přepínání", ""},
    {157, 120, K::Item, "Svazky", ""},
    {160, 100, K::Item, "Nastavení tiskárny...", ""},
    {0, 100, K::Separator, "", ""},
    {170, 100, K::Item, "Konec", ""},
    {200, 0, K::Submenu, "Okna", ""},
    {201, 200, K::Item, "Kaskáda", ""},
    {202, 200, K::Item, "Dlaždice", ""},
    {203, 200, K::Item, "Uspořádat ikony", ""},
    {0, 200, K::Separator, "", ""},
    {204, 200, K::Item, "Panel", ""},
    {205, 200, K::Item, "Účet", ""},
    {206, 200, K::Item, "Protokol ústředny", ""},
    {300, 0, K::Submenu, "Nastavení", ""},
    {301, 300, K::Item, "Komunikační zařízení", ""},
    {304, 300, K::Submenu, "Jazyk", ""},
}};

// The help menu follows the settings menu; its items are built with the window's own
// help commands.
constexpr std::array<TMenuEntry, 6> HelpEntries = {{
    {400, 0, K::Submenu, "Nápověda", ""},
    {401, 400, K::Item, "Obsah", ""},
    {402, 400, K::Item, "Hledat...", ""},
    {403, 400, K::Item, "Jak používat nápovědu", ""},
    {0, 400, K::Separator, "", ""},
    {404, 400, K::Item, "O programu...", ""},
}};

// Entries fill their array in order, so an initializer list shorter than its declared size would
// leave value-initialised entries at the end, and they would be copied here too.
constexpr auto AllEntries = [] {
    std::array<TMenuEntry, Entries.size() + HelpEntries.size()> all{};
    for (std::size_t i = 0; i < Entries.size(); ++i)
        all[i] = Entries[i];
    for (std::size_t i = 0; i < HelpEntries.size(); ++i)
        all[Entries.size() + i] = HelpEntries[i];
    return all;
}();

// Most pairs name a menu tag in second place that also stands in Entries, such as 4001 with 102
// and 4012 with 170.
constexpr std::array<TToolEntry, 20> Tools = {{
    {4000, 101},
    {4001, 102},
    {4002, 104},
    {4003, 105},
    {4020, 125},
    {ModemOnlineButton, 0},
    {4004, 108},
    {4005, 109},
    {ModemOfflineButton, 0},
    {4014, 301},
    {4022, 0},
    {4021, 116},
    {4007, 115},
    {4013, 173},
    {4008, 117},
    {4009, 0},
    {0, LanguageButtons},
    {4010, 401},
    {4011, 404},
    {4012, 170},
}};

} // namespace

// The span refers to a static array, so it stays valid for the whole run.
std::span<const TMenuEntry> MainMenuEntries() {
    return AllEntries;
}

std::span<const TToolEntry> ToolBarEntries() {
    return Tools;
}

// An O::K7 separator or item is shown only when k7 is true, so the separators of that block appear
// and disappear with its items.
bool MenuEntryShown(const TMenuEntry& entry, bool isdn, bool pbx, bool k7) {
    switch (entry.Option) {
    case TMenuOption::Always:
        return true;
    case TMenuOption::Isdn:
        return isdn;
    case TMenuOption::Pbx:
        return pbx;
    case TMenuOption::K7:
        return k7;
    }
    // Reached only for an option value outside the named ones.
    return false;
}

} // namespace zelvo
