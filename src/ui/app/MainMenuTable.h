// The main window's menu tree and toolbar as data: every item with its text id (its tag),
// short-cut, the setting that shows it, and the separators. The window builds from this
// table only the items whose commands exist, so no item does nothing.
#pragma once

#include <span>

namespace zelvo {

enum class TMenuOption : unsigned char { Always, Isdn, Pbx, K7 };
enum class TMenuKind : unsigned char { Item, Submenu, Separator };

struct TMenuEntry {
    int Tag;    // text id of the caption (section "Menu") and hint ("MenuHint")
    int Parent; // tag of the submenu it belongs to; 0 for the menu bar
    TMenuKind Kind;
    const char* Caption;  // design-time caption, replaced by the language file
    const char* Shortcut; // empty when none
    TMenuOption Option = TMenuOption::Always;
};

std::span<const TMenuEntry> MainMenuEntries();

// Toolbar buttons, left to right: the hint's text id (section "CommonHint") and the menu
// command they run (0 for buttons of their own; LanguageButtons for the four language
// buttons, one group of which exactly one is pressed).
inline constexpr int LanguageButtons = -1;
// The modem buttons, whose hints (in "Texty") and pictures change with the connection; their
// entries name the first of their two hints.
inline constexpr int ModemOnlineButton = 8001;
inline constexpr int ModemOfflineButton = 8003;
struct TToolEntry {
    int HintTag;
    int Command;
};
std::span<const TToolEntry> ToolBarEntries();

// Whether an entry shows with the optional commands switched on as given.
bool MenuEntryShown(const TMenuEntry& entry, bool isdn, bool pbx, bool k7);

// The language menu's items, and the toolbar's language buttons left to right.
inline constexpr const char* LanguageCodes[4] = {"Cz", "Eng", "De", "Spa"};
inline constexpr const char* ToolBarLanguageOrder[4] = {"Eng", "Cz", "De", "Spa"};

} // namespace zelvo
