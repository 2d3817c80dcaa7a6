// zelvo-cli: reads, writes and identifies an exchange over TCP, UDP or a serial line, and
// inspects and converts configuration files, without a window. Messages read in English
// from the language file next to the program.
#include <QCoreApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "CliReport.h"
#include "CliTexts.h"
#include "ExitCodes.h"
#include "PasswordCheck.h"
#include "TCliOptions.h"
#include "Verbs.h"
#include "zelvo/Version.h"

using namespace zelvo;
using namespace zelvo::cli;

int main(int argc, char** argv) {
    // The application object comes first, so that applicationDirPath can find the language file
    // later.
    QCoreApplication application(argc, argv);
    // argv[0] is dropped because ParseCliOptions expects the command word first.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    TCliOptions options;
    std::string error;
    // A usage error ends the program before any password is resolved or any text is loaded.
    if (!ParseCliOptions(arguments, options, error))
        return UsageError(error);
    // Help and version need neither a password nor the language file.
    if (options.Verb == TVerb::Help) {
        std::fputs(UsageText().c_str(), stdout);
        return Exit::Done;
    }
    if (options.Verb == TVerb::Version) {
        std::printf("zelvo-cli %s\n", ProgramVersionFull);
        return Exit::Done;
    }
    // The password is resolved before it is checked, and the check comes before the texts load.
    // Any result other than Done ends the program with that code.
    if (const int unreadable = ResolvePassword(options); unreadable != Exit::Done)
        return unreadable;
    if (const int refused = CheckPassword(options); refused != Exit::Done)
        return refused;

    TNLS texts;
    LoadCliTexts(texts, QCoreApplication::applicationDirPath().toStdString());
    const TCliContext context{options, texts};
    switch (options.Verb) {
    case TVerb::Read:
        return RunRead(context);
    case TVerb::Write:
        return RunWrite(context);
    case TVerb::Identify:
        return RunIdentify(context);
    case TVerb::Info:
        return RunInfo(context);
    case TVerb::Convert:
        return RunConvert(context);
    case TVerb::Diff:
        return RunDiff(context);
    case TVerb::Hex:
        return RunHex(context);
    case TVerb::Clock:
        return RunClock(context);
    case TVerb::Reset:
        return RunReset(context);
    case TVerb::Upload:
        return RunUpload(context);
    // Help and Version were answered above; they are listed so that the switch covers every verb.
    case TVerb::Help:
    case TVerb::Version:
        break;
    }
    return Exit::Done;
}
