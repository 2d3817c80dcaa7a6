// zelvo-cli's commands and options, each declared once: the parser, the checks of which
// command takes what, and the help are all made from these tables.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "TCliOptions.h"

namespace zelvo::cli {

// A set of commands, one bit each.
using TVerbSet = unsigned;
constexpr TVerbSet VerbBit(TVerb verb) {
    return 1u << static_cast<unsigned>(verb);
}

struct TCliVerbRow {
    std::string_view Name;
    TVerb Verb;
    std::string_view Synopsis; // what follows the command in the help's usage line
};

// Where the help lists an option.
enum class TCliOptionGroup : unsigned char { Link, LinkTuning, Files, Password, Output, Service, Program };

struct TCliOptionRow;
// Stores a value given to the option; false, with the reason in error, for a value it cannot use.
using TCliStore = bool (*)(const TCliOptionRow& row, const std::string& value, TCliOptions& options,
                           std::string& error);

struct TCliOptionRow {
    std::string_view Name;      // the long name, without its dashes
    char Short;                 // the one-letter name, or 0
    std::string_view ValueName; // empty for a switch
    std::string Description;
    TCliOptionGroup Group;
    TVerbSet Verbs; // the commands that take it
    TCliStore Store;
    long Minimum = 0; // the range of a number
    long Maximum = 0;
    // What the help and the version stand for: a command that takes the line's place.
    std::optional<TVerb> Command = std::nullopt;

    std::string Typed() const { return "--" + std::string(Name); }
};

std::span<const TCliVerbRow> CliVerbs();
std::span<const TCliOptionRow> CliOptionRows();
// Whether the command asks for a password.
bool TakesPassword(TVerb verb);
// Whether the password may turn out not to be needed (the exchange gives access by itself, or
// the kind of reset needs none), so its absence is no reason to stop before the link opens.
bool PasswordMayBeUnneeded(const TCliOptions& options);
// Whether the command needs a link, one option of the Link group.
bool TakesLink(TVerb verb);
// Whether the command may be given a link in place of a file.
bool MayTakeLink(TVerb verb);
// The option of the name, long or short, without dashes; null for none.
const TCliOptionRow* CliOptionNamed(std::string_view name);

} // namespace zelvo::cli
