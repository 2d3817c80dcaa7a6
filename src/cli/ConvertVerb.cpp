// convert: any configuration file the program loads, the oldest layout included, saved in the
// current format at the level its password grants.
#include "CliReport.h"
#include "ExitCodes.h"
#include "FileStart.h"
#include "TCliFileHost.h"
#include "TCliRunner.h"
#include "Verbs.h"
#include "config/TData.h"
#include "file/ConfigFile.h"

namespace zelvo::cli {

int RunConvert(const TCliContext& context) {
    const TCliOptions& options = context.Options;
    const std::string& input = options.Files[0];
    const std::string& output = options.Files[1];
    TCliFileHost host(context.Texts);
    TCliRunner runner(options, host);
    TData data(TImageVariant::Full, host);

    // The oldest fixed layout only its own loader reads.
    const TFileStart start = FileStartOf(input);
    if (start == TFileStart::NotConfiguration)
        return NotConfigurationFile(context.Texts, input);
    const TFileResult loaded =
        start == TFileStart::Oldest ? LoadOldestFile(data, input, runner) : LoadFile(data, input, runner);
    if (!loaded.Ok())
        return FileFailed(input, loaded, runner.MessagesShown > 0);
    if (data.AccessLevel == Access::None)
        return AccessRefused(runner);
    const int shown = runner.MessagesShown;
    const TFileResult saved = SaveFile(data, output, runner);
    if (!saved.Ok())
        return FileFailed(output, saved, runner.MessagesShown > shown);
    Report(input + " converted to " + output + " (" + LevelName(data.AccessLevel) + " level)");
    return Exit::Done;
}

} // namespace zelvo::cli
