// identify: which software the exchange runs and how many lines of each kind it has.
#include <cstdio>

#include "CliReport.h"
#include "ExitCodes.h"
#include "TCliLink.h"
#include "TCliRunner.h"
#include "Verbs.h"
#include "config/TData.h"
#include "config/Version.h"
#include "engine/ServiceOperations.h"
#include "engine/TTransferEngine.h"

namespace zelvo::cli {

int RunIdentify(const TCliContext& context) {
    const TCliOptions& options = context.Options;
    TCliLink link(options, context.Texts);
    TCliRunner runner(options, link);
    std::string reason;
    if (!link.Open(reason))
        return Fail(Exit::TransferFailed, reason);

    // The identification and the global settings, as the main window's light image reads them
    // before a service command; with IdentityOnly an exchange that gives no access to its
    // configuration still says who it is.
    TData data(TImageVariant::Light, link.Host());
    link.Serve(data);
    const bool identified = Identify(data, runner, data.Engine().Text(7100));
    link.Close();
    if (!identified)
        return Fail(Exit::TransferFailed, "identify failed: " + link.Failure());

    std::printf("software        %s\n", VersionText(data.VersionWord()).c_str());
    std::printf("internal lines  %zu\n", data.InternalLineCount());
    std::printf("system phones   %zu\n", data.SystemPhoneCount());
    std::printf("external lines  %zu\n", data.ExternalLineCount());
    std::printf("E&M lines       %zu\n", data.EmLineCount());
    std::printf("GSM lines       %zu\n", data.GsmLineCount());
    std::printf("ISDN channels   %zu\n", data.IsdnChannelCount());
    if (data.Engine().LongIdentity)
        std::printf("access          none: the exchange gives no access to its configuration\n");
    return Exit::Done;
}

} // namespace zelvo::cli
