// The keys of the settings file, each named once: its section and name, the member that
// holds its value, when it is read and which batch writes it. TSettings reads and writes by
// walking this table, so reading and writing cannot name a key differently.
//
// A key's default is its member's value in settings just made (TSettings's member
// initialisers; the folder of the program for PBXRoot): a value missing from the file, or
// one the key's rule refuses, takes it.
#pragma once

#include <span>
#include <string>
#include <variant>

#include "app/DateTimeStamp.h"

namespace zelvo {

class TSettings;

// The moments the settings are read at.
enum class TSettingsRead : unsigned char {
    Window,   // at start: "Main" and "Update"
    Transfer, // at the first activation: "Set", "Communic", "Spojení", "Time"
    Panel,    // when the panel is made
};

// The batch that writes a key, one per Save… call of TSettings. Never: switches and values a
// technician sets by hand in the file, which the program only reads.
enum class TSettingsWrite : unsigned char {
    Never,
    Window,
    Language,
    LastFolder,
    Communication,
    PollTimes,
    AccountingRoot,
    AccountingPosition, // left out while a site keeps the position in a file of its own
    Panel,
};

enum class TSettingsRule : unsigned char {
    Plain,
    // 0 or less would stop the program (a poll interval divides, a timer period spins): such
    // a value takes the default.
    Positive,
    // The window's size: only a file holding every key of this rule placed the window.
    WindowSize,
};

// Where the values of the keys live: the settings, and the parts of the update stamp, which
// the file holds as keys of their own and the settings as one number.
struct TSettingsValues {
    TSettings& Settings;
    TDateTimeParts& Stamp;
};

// The member a key is kept in; integers and booleans are written as numbers (1 or 0).
using TSettingsValue = std::variant<int*, bool*, std::string*>;

struct TSettingsKey {
    const char* Section;
    const char* Name;
    TSettingsRead Read;
    TSettingsWrite Write;
    TSettingsRule Rule;
    TSettingsValue (*Value)(const TSettingsValues& values);
};

// Every key; a batch writes its keys in this order.
std::span<const TSettingsKey> SettingsKeys();

} // namespace zelvo
