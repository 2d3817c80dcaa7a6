// zelvo-cli's command line: the verb, the link with its timing, the files and the password.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "config/LocalTime.h"
#include "link/TLinkSettings.h"

namespace zelvo::cli {

enum class TVerb : unsigned char {
    Help,
    Version,
    Read,
    Write,
    Identify,
    Info,
    Convert,
    Diff,
    Hex,
    Clock,
    Reset,
    Upload
};

struct TCliOptions {
    TVerb Verb = TVerb::Help;
    // The transport in Local, its address, the poll interval, time-outs, retries and trace;
    // whatever is not given keeps the settings file's default.
    TLinkSettings Link;
    std::string Out; // read: the file written
    std::string In;  // write: the file sent
    // info: the file; convert: the input and the output; diff: A and B, or A alone with a link
    std::vector<std::string> Files;
    std::optional<std::string> Password;
    // A file whose first line is the password: kept out of the process list, unlike --password.
    std::string PasswordFile;
    bool Supervisor = false; // the password is the supervisor's
    bool Quiet = false;      // diff: the exit code alone tells
    bool SetClock = false;   // clock: set the exchange's clock from the computer's
    // reset: the kind (plain, into the boot loader, from flash, or at a time) and its time
    std::uint8_t ResetKind = 0;
    std::optional<TLocalTime> ResetAt;
    bool ExternalFlash = false; // upload: into the external flash memory
    bool Force = false;         // upload: send a file that fails its check without asking
    // --modem: the number dialled before the command, the modem's initialisation string, and
    // pulse instead of tone dialling.
    std::string Dial;
    std::string ModemInit;
    bool Pulse = false;
};

// Reads the arguments after the program name. False, with one line saying what is wrong in
// error, when they cannot be used as they stand.
bool ParseCliOptions(std::span<const std::string> arguments, TCliOptions& options, std::string& error);

std::string UsageText();

} // namespace zelvo::cli
