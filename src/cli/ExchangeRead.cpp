#include "ExchangeRead.h"

#include <string>

#include "CliReport.h"
#include "ExitCodes.h"
#include "TCliLink.h"
#include "TCliRunner.h"
#include "config/TData.h"
#include "engine/PasswordQuestions.h"
#include "engine/TransferOperations.h"

namespace zelvo::cli {

int ReadWithAccess(TCliLink& link, TCliRunner& runner, TData& data, int failedExit) {
    std::string reason;
    if (!link.Open(reason))
        return Fail(failedExit, reason);
    link.Serve(data);
    const bool read = ReadConfiguration(data, runner);
    link.Close();
    if (!read)
        return Fail(failedExit, "read failed: " + link.Failure());
    // What an exchange holds is shown or kept only for whom its password admits.
    AskPassword(data, runner, 2001, false);
    if (data.AccessLevel == Access::None)
        return AccessRefused(runner);
    return Exit::Done;
}

} // namespace zelvo::cli
