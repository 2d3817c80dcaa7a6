// read: the whole configuration of the exchange into a file, at the level the password grants.
#include <filesystem>

#include "CliReport.h"
#include "ExchangeRead.h"
#include "ExitCodes.h"
#include "TCliLink.h"
#include "TCliRunner.h"
#include "Verbs.h"
#include "config/TData.h"
#include "engine/PasswordQuestions.h"
#include "engine/TransferOperations.h"
#include "file/ConfigFile.h"
#include "text/TNLS.h"

namespace zelvo::cli {

namespace {

// Why the file could never be saved where it is to go; empty when it could.
std::string SavingProblem(const std::filesystem::path& out) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(out, error).parent_path();
    if (error || !std::filesystem::is_directory(folder, error))
        return "no such folder";
    if (std::filesystem::is_directory(out, error))
        return "a folder of that name is there";
    return {};
}

} // namespace

int RunRead(const TCliContext& context) {
    const TCliOptions& options = context.Options;
    const std::filesystem::path out(options.Out);
    // A whole read that could not be saved anywhere is time lost: the place is checked first.
    if (const std::string problem = SavingProblem(out); !problem.empty())
        return Fail(Exit::FileError, OneLine(context.Texts.GetText(9700)) + " " + options.Out + ": " + problem);

    TCliLink link(options, context.Texts);
    TCliRunner runner(options, link);
    TData data(TImageVariant::Full, link.Host());
    // Nothing is written without access.
    if (const int failed = ReadWithAccess(link, runner, data, Exit::TransferFailed); failed != Exit::Done)
        return failed;
    const int shown = runner.MessagesShown;
    const TFileResult saved = SaveFile(data, out, runner);
    if (!saved.Ok())
        return FileFailed(options.Out, saved, runner.MessagesShown > shown);
    Report("configuration saved to " + options.Out + " (" + LevelName(data.AccessLevel) + " level)");
    return Exit::Done;
}

} // namespace zelvo::cli
