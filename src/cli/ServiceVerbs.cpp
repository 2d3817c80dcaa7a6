// clock, reset and upload: the service commands of the exchange, each on the link of the
// command line with the main window's light image, as the Data menu runs them.
#include <cstdio>
#include <filesystem>

#include "CliReport.h"
#include "ExitCodes.h"
#include "TCliLink.h"
#include "TCliRunner.h"
#include "Verbs.h"
#include "config/ExchangeClock.h"
#include "config/TData.h"
#include "engine/PasswordQuestions.h"
#include "engine/ServiceOperations.h"
#include "engine/TTransferEngine.h"

namespace zelvo::cli {

namespace {

// Zero-padded "YYYY-MM-DD hh:mm:ss"; snprintf cuts the text to the 32-byte buffer if a field is
// wider.
std::string TimeText(const TLocalTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.Year, time.Month, time.Day, time.Hour,
                  time.Minute, time.Second);
    return text;
}

// What every service verb works with: the link of the command line, its runner and the main
// window's light image.
struct TServiceSession {
    TServiceSession(const TCliContext& context, bool countChunks = false)
        : Link(context.Options, context.Texts), Runner(context.Options, Link), Data(TImageVariant::Light, Link.Host()) {
        // Set before Open: the view is made at a transfer and copies CountChunks then.
        Link.CountChunks = countChunks;
    }
    // The link opened and the image served; Exit::Done or the code already reported.
    int Open() {
        std::string reason;
        if (!Link.Open(reason))
            return Fail(Exit::TransferFailed, reason);
        // Serve follows a successful Open so the image takes the time-outs of the transport now
        // open.
        Link.Serve(Data);
        return Exit::Done;
    }
    TCliLink Link;
    TCliRunner Runner;
    TData Data;
};

// Who the exchange is, then the supervisor's password unless it gives access by itself.
int IdentifyWithAccess(TCliLink& link, TCliRunner& runner, TData& data, int titleTextId) {
    // Starts from None so the test after AskPassword sees only what the password granted.
    data.AccessLevel = Access::None;
    if (!Identify(data, runner, data.Engine().Text(7100)))
        return Fail(Exit::TransferFailed, "identify failed: " + link.Failure());
    // With LongIdentity the level is Supervisor without any question.
    if (data.Engine().LongIdentity) {
        data.AccessLevel = Access::Supervisor;
        return Exit::Done;
    }
    AskPassword(data, runner, titleTextId, true);
    if (data.AccessLevel == Access::None)
        return AccessRefused(runner);
    return Exit::Done;
}

int ResetAndReport(TCliLink& link, TCliRunner& runner, TData& data, std::uint8_t kind,
                   std::chrono::system_clock::time_point when = {}) {
    if (!Reset(data, runner, kind, when))
        return Fail(Exit::TransferFailed, "reset failed: " + link.Failure());
    return Exit::Done;
}

} // namespace

int RunClock(const TCliContext& context) {
    const TCliOptions& options = context.Options;
    TServiceSession session(context);
    if (const int opened = session.Open(); opened != Exit::Done)
        return opened;
    TCliLink& link = session.Link;
    TCliRunner& runner = session.Runner;
    TData& data = session.Data;
    if (options.SetClock) {
        // The time printed is the host clock taken just before SetClock, not a time read back from
        // the exchange.
        const TLocalTime sent = ToLocalTime(link.Host().Now());
        if (!SetClock(data, runner))
            return Fail(Exit::TransferFailed, "setting the clock failed: " + link.Failure());
        std::printf("%s\n", TimeText(sent).c_str());
        return Exit::Done;
    }
    if (!ReadClock(data, runner))
        return Fail(Exit::TransferFailed, "reading the clock failed: " + link.Failure());
    // A clock value that decodes to no valid time ends with TransferFailed, even though the
    // transfer itself went through.
    const std::optional<TLocalTime> time = DecodeExchangeClock(data.Service.ExchangeClock);
    if (!time)
        return Fail(Exit::TransferFailed, "the exchange's clock holds no valid time");
    std::printf("%s\n", TimeText(*time).c_str());
    return Exit::Done;
}

int RunReset(const TCliContext& context) {
    const TCliOptions& options = context.Options;
    TServiceSession session(context);
    if (const int opened = session.Open(); opened != Exit::Done)
        return opened;
    TCliLink& link = session.Link;
    TCliRunner& runner = session.Runner;
    TData& data = session.Data;
    switch (options.ResetKind) {
    // No identify and no password: the reset is sent straight away, with ExternalFlash set first.
    case ResetKind::BootLoader:
        // The boot loader is the way back from software that does not run: nothing is asked.
        data.Service.ExternalFlash = true;
        return ResetAndReport(link, runner, data, ResetKind::BootLoader);
    case ResetKind::Timed:
    // These kinds identify but ask no password; a missing ResetAt, or one FromLocalTime cannot
    // turn into a time, is sent as the zero time_point.
    case ResetKind::FromFlash: {
        if (!Identify(data, runner, data.Engine().Text(7100)))
            return Fail(Exit::TransferFailed, "identify failed: " + link.Failure());
        const auto when = options.ResetAt ? FromLocalTime(*options.ResetAt) : std::nullopt;
        return ResetAndReport(link, runner, data, options.ResetKind,
                              when.value_or(std::chrono::system_clock::time_point{}));
    }
    // Every other kind goes through identify and the password and is then sent as
    // ResetKind::Plain.
    default:
        if (const int access = IdentifyWithAccess(link, runner, data, 7106); access != Exit::Done)
            return access;
        return ResetAndReport(link, runner, data, ResetKind::Plain);
    }
}

int RunUpload(const TCliContext& context) {
    const TCliOptions& options = context.Options;
    const std::filesystem::path file = options.Files.front();
    std::error_code error;
    // The file is checked before the link opens, so a wrong name costs no call.
    if (!std::filesystem::is_regular_file(file, error))
        return Fail(Exit::FileError, file.string() + ": no such file");
    TServiceSession session(context, true);
    if (const int opened = session.Open(); opened != Exit::Done)
        return opened;
    TCliLink& link = session.Link;
    TCliRunner& runner = session.Runner;
    TData& data = session.Data;
    if (const int access = IdentifyWithAccess(link, runner, data, 7111); access != Exit::Done)
        return access;
    // The flash choice of the options is set only after access is granted, just before the upload.
    data.Service.ExternalFlash = options.ExternalFlash;
    switch (UploadPacked(data, runner, file)) {
    case TUploadResult::Loaded:
        Report("the software has been loaded; reset the exchange to start it (zelvo-cli reset LINK)");
        return Exit::Done;
    case TUploadResult::LoadedToFlash:
        Report("the software is in the external flash; boot from it with zelvo-cli reset LINK --flash");
        return Exit::Done;
    case TUploadResult::NeedsBootLoader:
        return Fail(Exit::NeedsBootLoader, "the software was not loaded (" + link.Failure() +
                                               "); reset the exchange into its boot loader (zelvo-cli reset LINK "
                                               "--boot-loader) and try again");
    case TUploadResult::NothingSent:
        return Fail(Exit::FileError, file.string() + ": not sent");
    // A cancelled upload falls through to the general failure, with TransferFailed and the link's
    // reason.
    case TUploadResult::Cancelled:
        break;
    }
    return Fail(Exit::TransferFailed, "upload failed: " + link.Failure());
}

} // namespace zelvo::cli
