/*
 * Fills in and judges the command-line password before any link or file work. --password wins,
 * then --password-file, then ZELVO_PASSWORD. CheckPassword reads only options.Password, so a
 * password from a file or the environment counts there only once ResolvePassword has set it.
 */
#include "PasswordCheck.h"

#include <cstdlib>
#include <fstream>

#include "CliOptionTable.h"
#include "CliReport.h"
#include "ExitCodes.h"
#include "TerminalInput.h"
#include "access/TPasswordAttempts.h"

namespace zelvo::cli {

int ResolvePassword(TCliOptions& options) {
    if (options.Password || !TakesPassword(options.Verb))
        return Exit::Done;
    if (!options.PasswordFile.empty()) {
        std::ifstream in(options.PasswordFile, std::ios::binary);
        std::string line;
        // An empty file makes getline fail with eof set, which is not an error here: the password
        // becomes the empty string.
        if (!in || (!std::getline(in, line) && !in.eof()))
            return Fail(Exit::FileError, options.PasswordFile + ": the password file cannot be read");
        // A file written on Windows ends its line with CR LF.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        options.Password = line;
        return Exit::Done;
    }
    // An empty ZELVO_PASSWORD is passed over, and Password stays unset.
    if (const char* fromEnvironment = std::getenv("ZELVO_PASSWORD"); fromEnvironment && *fromEnvironment)
        options.Password = std::string(fromEnvironment);
    return Exit::Done;
}

int CheckPassword(const TCliOptions& options) {
    if (!TakesPassword(options.Verb))
        return Exit::Done;
    if (!options.Password) {
        // With no password, the command still goes on when a terminal can ask for one or
        // PasswordMayBeUnneeded allows it.
        if (InputIsTerminal() || PasswordMayBeUnneeded(options))
            return Exit::Done;
        return UsageError("no password given, and no terminal to ask for it on: use --password-file, "
                          "ZELVO_PASSWORD or --password");
    }
    if (!CanBeAccepted(*options.Password))
        return Fail(Exit::AccessRefused, "access refused: no configuration takes this password (a password is at most "
                                         "4 symbols of a dialled number, a service code 4 hexadecimal digits)");
    return Exit::Done;
}

} // namespace zelvo::cli
