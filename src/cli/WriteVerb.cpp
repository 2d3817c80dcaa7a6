// write: a configuration file into the exchange, after its password has been given.
#include "CliReport.h"
#include "ExitCodes.h"
#include "FileStart.h"
#include "TCliLink.h"
#include "TCliRunner.h"
#include "Verbs.h"
#include "config/TData.h"
#include "engine/TTransferEngine.h"
#include "engine/TransferOperations.h"
#include "file/ConfigFile.h"

namespace zelvo::cli {

int RunWrite(const TCliContext& context) {
    const TCliOptions& options = context.Options;
    TCliLink link(options, context.Texts);
    TCliRunner runner(options, link);
    TData data(TImageVariant::Full, link.Host());

    // The file is loaded, and its access question answered, before the exchange is touched:
    // the one password stands for both the file's question and the write's.
    if (FileStartOf(options.In) == TFileStart::NotConfiguration)
        return NotConfigurationFile(context.Texts, options.In);
    const TFileResult loaded = LoadFile(data, options.In, runner);
    if (!loaded.Ok())
        return FileFailed(options.In, loaded, runner.MessagesShown > 0);
    if (data.AccessLevel == Access::None)
        return AccessRefused(runner);

    std::string reason;
    if (!link.Open(reason))
        return Fail(Exit::TransferFailed, reason);
    link.Serve(data);
    WriteConfiguration(data, runner);
    // Only a write that went through to its end has given the exchange the whole file.
    const bool complete = data.Engine().SequenceIndex >= Sequence::WriteEnd;
    link.Close();
    if (!complete)
        return Fail(Exit::TransferFailed, "write failed: " + link.Failure());
    Report("configuration " + options.In + " written to the exchange");
    return Exit::Done;
}

} // namespace zelvo::cli
