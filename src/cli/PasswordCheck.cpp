#include "PasswordCheck.h"

#include "CliReport.h"
#include "ExitCodes.h"
#include "TerminalInput.h"
#include "access/TPasswordAttempts.h"

namespace zelvo::cli {

namespace {

bool AsksForPassword(TVerb verb) {
    return verb == TVerb::Read || verb == TVerb::Write || verb == TVerb::Convert;
}

} // namespace

int CheckPassword(const TCliOptions& options) {
    if (!AsksForPassword(options.Verb))
        return Exit::Done;
    if (!options.Password) {
        if (InputIsTerminal())
            return Exit::Done;
        return UsageError("no password given, and no terminal to ask for it on: use --password");
    }
    if (!CanBeAccepted(*options.Password))
        return Fail(Exit::AccessRefused, "access refused: no configuration takes this password (a password is at most "
                                         "4 symbols of a dialled number, a service code 4 hexadecimal digits)");
    return Exit::Done;
}

} // namespace zelvo::cli
