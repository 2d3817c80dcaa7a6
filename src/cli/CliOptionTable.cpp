/*
 * Holds the table of commands and the table of options that the parser, the checks of which
 * command takes what, and the help all read, along with the store functions that put an option's
 * value into TCliOptions. Each option row carries, as VerbBit bits, the set of commands that take
 * it. It also carries a store function. Template parameters such as a member pointer, a transport
 * or a reset kind let one body serve several rows. The option rows are built on the first call to
 * CliOptionRows and kept in a function-local static, so the spans and row pointers handed out stay
 * valid until the program ends. TakesPassword, TakesLink and MayTakeLink test a verb's bit against
 * the same sets the rows use.
 */
#include "CliOptionTable.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "LinkArguments.h"

namespace zelvo::cli {

namespace {

// Commands that must be given a link. TakesLink tests against this set, and Diff is not in it.
constexpr TVerbSet LinkVerbs = VerbBit(TVerb::Read) | VerbBit(TVerb::Write) | VerbBit(TVerb::Identify) |
                               VerbBit(TVerb::Clock) | VerbBit(TVerb::Reset) | VerbBit(TVerb::Upload);
// diff compares with an exchange when it is given a link instead of its second file.
constexpr TVerbSet OptionalLinkVerbs = VerbBit(TVerb::Diff);
// The link options are accepted by diff as well, but only the commands in LinkVerbs require one.
constexpr TVerbSet LinkOptionVerbs = LinkVerbs | OptionalLinkVerbs;
// Convert and Diff load files, and the level they get depends on the password, so they take it
// even without a link. Identify, Clock, Info and Hex do not take one.
constexpr TVerbSet PasswordVerbs = VerbBit(TVerb::Read) | VerbBit(TVerb::Write) | VerbBit(TVerb::Convert) |
                                   VerbBit(TVerb::Diff) | VerbBit(TVerb::Reset) | VerbBit(TVerb::Upload);
// The supervisor's password is asked only when the exchange does not give access by itself.
constexpr TVerbSet SupervisorVerbs =
    VerbBit(TVerb::Read) | VerbBit(TVerb::Write) | VerbBit(TVerb::Convert) | VerbBit(TVerb::Diff);
// Sets every bit, so help and version are accepted whatever the command is.
constexpr TVerbSet EveryVerb = ~0u;

// CliVerbs hands this array out as it stands. Each synopsis is the text the help prints after the
// command's name.
const TCliVerbRow Verbs[] = {
    {"read", TVerb::Read, "LINK --out FILE.cfg [--password PWD] [--supervisor]"},
    {"write", TVerb::Write, "LINK --in FILE.cfg --password PWD [--supervisor]"},
    {"identify", TVerb::Identify, "LINK"},
    {"info", TVerb::Info, "FILE.cfg"},
    {"convert", TVerb::Convert, "IN OUT.cfg [--password PWD] [--supervisor]"},
    {"diff", TVerb::Diff, "A B | A LINK [--quiet] [--password PWD] [--supervisor]"},
    {"hex", TVerb::Hex, "INPUT [OUT.bin]"},
    {"clock", TVerb::Clock, "LINK [--set]"},
    {"reset", TVerb::Reset, "LINK [--boot-loader | --flash | --at \"YYYY-MM-DD HH:MM\"] [--password PWD]"},
    {"upload", TVerb::Upload, "LINK FILE.bin [--external-flash] [--force] [--password PWD]"},
};

// HOST:PORT as the address of the transport.
template <TTransportCode Transport>
bool StoreAddress(const TCliOptionRow& row, const std::string& value, TCliOptions& options, std::string& error) {
    // On a value that is not HOST:PORT, nothing in options is touched.
    std::string host;
    std::uint16_t port = 0;
    if (!HostAndPort(value, host, port)) {
        error = row.Typed() + " " + value + ": expected HOST:PORT";
        return false;
    }
    TLinkSettings& link = options.Link;
    // Each address option sets Local, so the last link option given decides the transport.
    link.Local = Transport;
    // Chosen at compile time. For example, --udp H:P fills only UdpHost and UdpPort, while --tcp
    // also clears IpHost.
    if constexpr (Transport == TTransportCode::Tcp) {
        link.Ip = host;
        link.IpHost.clear();
        link.IpPort = port;
    } else {
        link.UdpHost = host;
        link.UdpPort = port;
    }
    return true;
}

// Local is set before the value is checked, so a refused setting still leaves Serial chosen; the
// false result carries the failure.
bool StoreSerial(const TCliOptionRow& row, const std::string& value, TCliOptions& options, std::string& error) {
    options.Link.Local = TTransportCode::Serial;
    return SerialSetting(row.Typed(), value, options.Link.Com, error);
}

bool StoreModem(const TCliOptionRow& row, const std::string& value, TCliOptions& options, std::string& error) {
    options.Link.Local = TTransportCode::Modem;
    return SerialSetting(row.Typed(), value, options.Link.Modem, error);
}

// Stores the value as given, with no check, so an empty string is kept.
template <auto Field>
bool StoreText(const TCliOptionRow&, const std::string& value, TCliOptions& options, std::string&) {
    options.*Field = value;
    return true;
}

// The number within the option's range into each of the fields.
template <auto... Fields>
bool StoreNumber(const TCliOptionRow& row, const std::string& value, TCliOptions& options, std::string& error) {
    // The range comes from numbered() in MakeOptions. A row not built through it keeps 0 to 0.
    const auto number = NumberIn(value, row.Minimum, row.Maximum);
    if (!number) {
        // Example: --timeout 0 gives "--timeout 0: expected a number from 1 to 600000".
        error = row.Typed() + " " + value + ": expected a number from " + std::to_string(row.Minimum) + " to " +
                std::to_string(row.Maximum);
        return false;
    }
    ((options.Link.*Fields = static_cast<int>(*number)), ...);
    return true;
}

// An empty value names no file.
bool NamesAFile(const TCliOptionRow& row, const std::string& value, std::string& error) {
    // The error is written only for an empty value; otherwise it is left untouched.
    if (value.empty())
        error = row.Typed() + " needs a file";
    return !value.empty();
}

template <auto Field>
bool StoreFile(const TCliOptionRow& row, const std::string& value, TCliOptions& options, std::string& error) {
    if (!NamesAFile(row, value, error))
        return false;
    options.*Field = value;
    return true;
}

bool StoreTrace(const TCliOptionRow& row, const std::string& value, TCliOptions& options, std::string& error) {
    if (!NamesAFile(row, value, error))
        return false;
    // Tracing is switched on together with naming its file.
    options.Link.ComTrace = true;
    options.Link.TraceFile = value;
    return true;
}

bool StorePassword(const TCliOptionRow&, const std::string& value, TCliOptions& options, std::string&) {
    options.Password = value;
    return true;
}

// A switch: the value is ignored.
bool StoreSupervisor(const TCliOptionRow&, const std::string&, TCliOptions& options, std::string&) {
    options.Supervisor = true;
    return true;
}

// Field must name a bool-assignable member of TCliOptions; the value is ignored.
template <auto Field> bool StoreSwitch(const TCliOptionRow&, const std::string&, TCliOptions& options, std::string&) {
    options.*Field = true;
    return true;
}

// One kind of reset only: a second one given is refused rather than one of them ignored.
bool SetResetKind(const TCliOptionRow& row, std::uint8_t kind, TCliOptions& options, std::string& error) {
    // A ResetKind of 0 means none has been chosen yet. Repeating the same kind is accepted. For
    // example, --flash (3) followed by --boot-loader (1) is refused.
    if (options.ResetKind != 0 && options.ResetKind != kind) {
        error = row.Typed() + ": give one kind of reset only";
        return false;
    }
    options.ResetKind = kind;
    return true;
}

template <std::uint8_t Kind>
bool StoreResetKind(const TCliOptionRow& row, const std::string&, TCliOptions& options, std::string& error) {
    return SetResetKind(row, Kind, options, error);
}

// Expects "YYYY-MM-DD HH:MM" and stores it, with kind 2, through SetResetKind.
bool StoreResetTime(const TCliOptionRow& row, const std::string& value, TCliOptions& options, std::string& error) {
    TLocalTime at;
    char tail = 0;
    // The trailing %c catches anything after the minutes. That makes read 6, and the value is
    // refused; fewer than five fields read are refused too.
    const int read =
        std::sscanf(value.c_str(), "%4d-%2d-%2d %2d:%2d%c", &at.Year, &at.Month, &at.Day, &at.Hour, &at.Minute, &tail);
    if (read != 5 || !IsValidDateTime(at)) {
        error = row.Typed() + " " + value + ": expected a date and time as \"YYYY-MM-DD HH:MM\"";
        return false;
    }
    // ResetAt is written before the kind is checked, so it stays set even when SetResetKind
    // refuses.
    options.ResetAt = at;
    return SetResetKind(row, 2, options, error);
}

bool StoreQuiet(const TCliOptionRow&, const std::string&, TCliOptions& options, std::string&) {
    options.Quiet = true;
    return true;
}

// Built once, through CliOptionRows. The rows for help and version have no store function and
// carry a Command instead.
std::vector<TCliOptionRow> MakeOptions() {
    using G = TCliOptionGroup;
    // The defaults quoted in the help are read from a default-constructed TLinkSettings, so they
    // follow any change to it.
    const TLinkSettings defaults;
    // These lambdas fill the fields that the row's aggregate braces leave at their defaults: the
    // range for numbers, and the command for help and version.
    const auto numbered = [](TCliOptionRow row, long minimum, long maximum) {
        row.Minimum = minimum;
        row.Maximum = maximum;
        return row;
    };
    const auto command = [](TCliOptionRow row, TVerb verb) {
        row.Command = verb;
        return row;
    };
    return {
        {"tcp", 0, "HOST:PORT", "the exchange's address on TCP", G::Link, LinkOptionVerbs,
         StoreAddress<TTransportCode::Tcp>},
        {"udp", 0, "HOST:PORT", "the exchange's address on UDP", G::Link, LinkOptionVerbs,
         StoreAddress<TTransportCode::Udp>},
        {"serial", 0, "DEVICE[:BAUD,P,D,S]", "a serial line (default " + std::string(DefaultSerialSettings) + ")",
         G::Link, LinkOptionVerbs, StoreSerial},
        {"modem", 0, "DEVICE[:BAUD,P,D,S]", "a modem on a serial line, which dials --dial first", G::Link,
         LinkOptionVerbs, StoreModem},
        {"dial", 0, "NUMBER", "with --modem: the number dialled", G::LinkTuning, LinkOptionVerbs,
         StoreText<&TCliOptions::Dial>},
        {"init", 0, "STRING", "with --modem: the modem's initialisation string", G::LinkTuning, LinkOptionVerbs,
         StoreText<&TCliOptions::ModemInit>},
        {"pulse", 0, "", "with --modem: pulse dialling instead of tone", G::LinkTuning, LinkOptionVerbs,
         StoreSwitch<&TCliOptions::Pulse>},
        numbered({"interval", 0, "MS", "poll interval (default " + std::to_string(defaults.Interval) + ")",
                  G::LinkTuning, LinkOptionVerbs, StoreNumber<&TLinkSettings::Interval>},
                 1, 10'000),
        numbered({"timeout", 0, "MS",
                  "answer time-out (default " + std::to_string(defaults.TimeOut) + ", on UDP " +
                      std::to_string(defaults.TimeOutUdp) + ")",
                  G::LinkTuning, LinkOptionVerbs, StoreNumber<&TLinkSettings::TimeOut, &TLinkSettings::TimeOutUdp>},
                 1, 600'000),
        numbered({"retries", 0, "N",
                  "repetitions of an unanswered request (default " + std::to_string(defaults.MaxError) + ")",
                  G::LinkTuning, LinkOptionVerbs, StoreNumber<&TLinkSettings::MaxError>},
                 0, 1000),
        {"trace", 0, "FILE", "append the serial link's Out:/Inp: lines to FILE", G::LinkTuning, LinkOptionVerbs,
         StoreTrace},
        {"out", 0, "FILE.cfg", "the file a read saves the configuration to", G::Files, VerbBit(TVerb::Read),
         StoreFile<&TCliOptions::Out>},
        {"in", 0, "FILE.cfg", "the configuration file a write sends", G::Files, VerbBit(TVerb::Write),
         StoreFile<&TCliOptions::In>},
        {"password", 0, "PWD", "the password, shown to all in the process list", G::Password, PasswordVerbs,
         StorePassword},
        {"password-file", 0, "FILE", "a file whose first line is the password", G::Password, PasswordVerbs,
         StoreFile<&TCliOptions::PasswordFile>},
        {"supervisor", 0, "", "the password is the supervisor's", G::Password, SupervisorVerbs, StoreSupervisor},
        {"quiet", 'q', "", "print no differences: the exit code tells whether there are any", G::Output,
         VerbBit(TVerb::Diff), StoreQuiet},
        {"set", 0, "", "set the exchange's clock to the computer's", G::Service, VerbBit(TVerb::Clock),
         StoreSwitch<&TCliOptions::SetClock>},
        {"boot-loader", 0, "", "reset into the boot loader (no password)", G::Service, VerbBit(TVerb::Reset),
         StoreResetKind<1>},
        {"flash", 0, "", "reset and boot from the flash memory (no password)", G::Service, VerbBit(TVerb::Reset),
         StoreResetKind<3>},
        {"at", 0, "\"YYYY-MM-DD HH:MM\"", "reset and boot at this time by the exchange's clock (no password)",
         G::Service, VerbBit(TVerb::Reset), StoreResetTime},
        {"external-flash", 0, "", "load the software into the external flash memory", G::Service,
         VerbBit(TVerb::Upload), StoreSwitch<&TCliOptions::ExternalFlash>},
        {"force", 0, "", "send a file that fails its check without asking", G::Service, VerbBit(TVerb::Upload),
         StoreSwitch<&TCliOptions::Force>},
        command({"help", 'h', "", "show this help", G::Program, EveryVerb, nullptr}, TVerb::Help),
        command({"version", 'V', "", "show the version", G::Program, EveryVerb, nullptr}, TVerb::Version),
    };
}

} // namespace

// The static array, returned as a span.
std::span<const TCliVerbRow> CliVerbs() {
    return Verbs;
}

std::span<const TCliOptionRow> CliOptionRows() {
    // Built on the first call; later calls return the same vector.
    static const std::vector<TCliOptionRow> options = MakeOptions();
    return options;
}

const TCliOptionRow* CliOptionNamed(std::string_view name) {
    const auto options = CliOptionRows();
    const auto found = std::find_if(options.begin(), options.end(), [&](const TCliOptionRow& row) {
        // Matches the long name, or a one-character name equal to the short letter. For example,
        // "q" and "quiet" both find quiet. A Short of 0 never matches, and the first match wins.
        return row.Name == name || (row.Short != 0 && name.size() == 1 && name[0] == row.Short);
    });
    // The pointer points into the static vector, so it stays valid for the program's run.
    return found == options.end() ? nullptr : &*found;
}

bool TakesPassword(TVerb verb) {
    return (PasswordVerbs & VerbBit(verb)) != 0;
}

// Only the command is looked at: Upload and Reset.
bool PasswordMayBeUnneeded(const TCliOptions& options) {
    return options.Verb == TVerb::Upload || options.Verb == TVerb::Reset;
}

bool TakesLink(TVerb verb) {
    return (LinkVerbs & VerbBit(verb)) != 0;
}

// Only diff is in this set.
bool MayTakeLink(TVerb verb) {
    return (OptionalLinkVerbs & VerbBit(verb)) != 0;
}

} // namespace zelvo::cli
