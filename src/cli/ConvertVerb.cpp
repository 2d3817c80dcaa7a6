// convert: any configuration file the program loads, the oldest layout included, saved in the
// current format at the level its password grants.
#include <array>
#include <fstream>

#include "CliReport.h"
#include "ExitCodes.h"
#include "TCliFileHost.h"
#include "TCliRunner.h"
#include "Verbs.h"
#include "config/TData.h"
#include "config/file/ConfigFile.h"

namespace zelvo::cli {

namespace {

// "ZC" and format 1: the fixed layout, which only its own loader reads.
bool HasOldestLayout(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<char, 3> start{};
    return in.read(start.data(), start.size()) && start[0] == 'Z' && start[1] == 'C' && start[2] == 1;
}

} // namespace

int RunConvert(const TCliContext& context) {
    const TCliOptions& options = context.Options;
    const std::string& input = options.Files[0];
    const std::string& output = options.Files[1];
    TCliFileHost host(context.Texts);
    TCliRunner runner(options, host);
    TData data(TImageVariant::Full, host);

    const TFileResult loaded =
        HasOldestLayout(input) ? LoadOldestFile(data, input, runner) : LoadFile(data, input, runner);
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
