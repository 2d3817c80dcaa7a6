// zelvo-cli's commands, one file each. Each returns the program's exit code.
#pragma once

#include "TCliOptions.h"
#include "text/TNLS.h"

namespace zelvo::cli {

struct TCliContext {
    const TCliOptions& Options;
    const TNLS& Texts;
};

int RunRead(const TCliContext& context);
int RunWrite(const TCliContext& context);
int RunIdentify(const TCliContext& context);
int RunInfo(const TCliContext& context);
int RunConvert(const TCliContext& context);
int RunDiff(const TCliContext& context);
int RunHex(const TCliContext& context);
int RunClock(const TCliContext& context);
int RunReset(const TCliContext& context);
int RunUpload(const TCliContext& context);

} // namespace zelvo::cli
