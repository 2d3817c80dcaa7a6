// read: the whole configuration of the exchange into a file, at the level the password grants.
#include <filesystem>

#include "CliReport.h"
#include "ExitCodes.h"
#include "TCliLink.h"
#include "TCliRunner.h"
#include "Verbs.h"
#include "config/TData.h"
#include "config/file/ConfigFile.h"
#include "engine/PasswordQuestions.h"
#include "engine/TransferOperations.h"

namespace zelvo::cli {

int RunRead(const TCliContext& context) {
    const TCliOptions& options = context.Options;
    // A whole read that could not be saved anywhere is time lost: the folder is checked first.
    std::error_code error;
    const std::filesystem::path out(options.Out);
    const std::filesystem::path folder = std::filesystem::absolute(out, error).parent_path();
    if (error || !std::filesystem::is_directory(folder, error))
        return Fail(Exit::FileError, options.Out + ": no such folder");

    TCliLink link(options.Link, context.Texts);
    TCliRunner runner(options, link);
    std::string reason;
    if (!link.Open(reason))
        return Fail(Exit::TransferFailed, reason);
    TData data(TImageVariant::Full, link.Host());
    link.Serve(data);
    const bool read = ReadConfiguration(data, runner);
    link.Close();
    if (!read)
        return Fail(Exit::TransferFailed, "read failed: " + link.Failure());

    AskPassword(data, runner, 2001, false);
    if (data.AccessLevel == Access::None)
        return AccessRefused(runner); // nothing is written without access
    const int shown = runner.MessagesShown;
    const TFileResult saved = SaveFile(data, out, runner);
    if (!saved.Ok())
        return FileFailed(options.Out, saved, runner.MessagesShown > shown);
    Report("configuration saved to " + options.Out + " (" + LevelName(data.AccessLevel) + " level)");
    return Exit::Done;
}

} // namespace zelvo::cli
