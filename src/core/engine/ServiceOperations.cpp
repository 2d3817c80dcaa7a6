/*
 * Runs each service operation as a transfer dialog. It puts what the steps need into the image's
 * service state, starts the engine on a range of the block sequence, and lets the runner show the
 * dialog until it closes. Small guard structs put back what an operation changed, on every return
 * path: the engine's parking, the access level, the answer time-out and the held upload bytes.
 * Software uploads first read the whole file and fix its chunk count and CRC, then repeat while
 * the dialog closes with Retry.
 */
#include "engine/ServiceOperations.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "config/TData.h"
#include "engine/BlockSequence.h"
#include "engine/TDialogStyle.h"
#include "engine/TEngineHost.h"
#include "engine/TTransferEngine.h"
#include "upload/SoftwareFile.h"
#include "upload/TraceFiles.h"

namespace zelvo {

namespace {

// Starts the engine over the sequence range first to end, then shows the dialog with an empty
// first line and the given style. Callers run a single step X as X to X + 1.
TModalResult RunDialog(TData& data, TOperationRunner& runner, std::uint8_t mode, int first, int end,
                       const std::string& caption, std::uint16_t style) {
    data.Engine().Start(mode, first, end);
    return runner.RunTransferDialog(data, {caption, "", style, 1, {}});
}

// Whatever the operation left, the engine goes back to the main window's monitoring, or rests.
struct TParkAfter {
    TData& Data;
    // A destructor runs on every return, early ones included. Declaring this guard first therefore
    // makes parking the last thing a function does.
    ~TParkAfter() { Data.Engine().Park(); }
};

// The access level a command had before it; some operations must not change it.
struct TKeepAccess {
    TData& Data;
    // The default is taken from the referenced data when the guard is built. It works only because
    // Data is declared before Level and so is set first.
    std::uint8_t Level = Data.AccessLevel;
    ~TKeepAccess() { Data.AccessLevel = Level; }
};

// The answer time-out a long operation raises, put back however it ends.
struct TKeepTimeout {
    TTransferEngine& Engine;
    // As with TKeepAccess, this relies on Engine being declared before Timeout.
    std::uint16_t Timeout = Engine.AnswerTimeout;
    ~TKeepTimeout() { Engine.AnswerTimeout = Timeout; }
};

// The upload file is held only while its operation runs.
struct TUploadFile {
    TServiceState& Service;
    ~TUploadFile() {
        // Clearing and then asking to shrink drops the file's bytes, not just its length.
        Service.UploadData.clear();
        Service.UploadData.shrink_to_fit();
    }
};

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives nullopt. An empty file gives an empty vector, and each
    // caller decides what that means.
    if (!in)
        return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

// Puts a software file's chunks and CRC into the service state, asking first when the file
// is not what the exchange expects. False when it is not to be sent.
bool PrepareSoftwareFile(TData& data, TOperationRunner& runner, const std::vector<std::uint8_t>& file) {
    TServiceState& service = data.Service;
    const TTransferEngine& engine = data.Engine();
    const TSoftwareFileCheck check = CheckSoftwareFile(file);
    // A file with the start mark supplies its own chunk count and CRC, and its data is sent from
    // DataOffset. Only a CRC mismatch needs the user's consent.
    if (check.HasStart) {
        if (!check.CrcMatches && !runner.AskQuestion(engine.Text(7319), engine.Text(2043)))
            return false;
        service.UploadOffset = TSoftwareFileCheck::DataOffset;
        service.RecordTotal = check.Chunks;
        service.UploadCrc = check.Crc;
        return true;
    }
    // Without the mark, the user must agree before anything is sent. The whole file then goes out
    // from offset 0, and the chunk count rounds up, so a file 2.5 chunks long gives 3. The CRC is
    // then computed over those chunks.
    if (!runner.AskQuestion(engine.Text(7319), engine.Text(2044)))
        return false;
    service.UploadOffset = 0;
    service.RecordTotal =
        static_cast<std::uint32_t>((file.size() + TSoftwareFileCheck::ChunkSize - 1) / TSoftwareFileCheck::ChunkSize);
    service.UploadCrc = ChunksCrc(file, 0, service.RecordTotal);
    return true;
}

} // namespace

bool Identify(TData& data, TOperationRunner& runner, const std::string& caption) {
    TTransferEngine& engine = data.Engine();
    const TParkAfter park{data};
    // Both flags are set only for this run and are cleared once the dialog returns, so later
    // operations start without them.
    engine.IdentityOnly = true;
    engine.AutoClose = true;
    const TModalResult result =
        RunDialog(data, runner, 0, Sequence::IdentifyFirst, Sequence::IdentifyEnd, caption, DialogStyle::CancelMessage);
    engine.IdentityOnly = false;
    engine.AutoClose = false;
    return result == TModalResult::OK;
}

bool ReadClock(TData& data, TOperationRunner& runner) {
    // The access guard is declared before the park guard. Destructors run in reverse, so the
    // engine is parked first and the level is restored after.
    const TKeepAccess access{data};
    const TParkAfter park{data};
    TTransferEngine& engine = data.Engine();
    return RunDialog(data, runner, 0, Sequence::ReadClock, Sequence::ReadClock + 1, engine.Text(7105),
                     DialogStyle::CancelOnly) == TModalResult::OK;
}

bool SetClock(TData& data, TOperationRunner& runner) {
    const TKeepAccess access{data};
    const TParkAfter park{data};
    return RunDialog(data, runner, 1, Sequence::SetClock, Sequence::SetClock + 1, "Synchro", DialogStyle::CancelOnly) ==
           TModalResult::OK;
}

bool Reset(TData& data, TOperationRunner& runner, std::uint8_t kind, std::chrono::system_clock::time_point when) {
    const TParkAfter park{data};
    TServiceState& service = data.Service;
    service.ResetMode = kind;
    service.ResetTime = when;
    // ResetDone is cleared before the run, so a true result can only come from this run. The
    // dialog's own result is not used.
    service.ResetDone = false;
    RunDialog(data, runner, 1, Sequence::Reset, Sequence::Reset + 1, data.Engine().Text(7106),
              DialogStyle::CancelMessage);
    return service.ResetDone;
}

TUploadResult UploadPacked(TData& data, TOperationRunner& runner, const std::filesystem::path& file) {
    TServiceState& service = data.Service;
    // Declared before the early returns, so the upload bytes are freed on the NothingSent paths as
    // well.
    const TUploadFile held{service};
    const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(file);
    if (!bytes)
        return TUploadResult::NothingSent;
    if (!PrepareSoftwareFile(data, runner, *bytes))
        return TUploadResult::NothingSent;
    service.UploadData = *bytes;
    service.UploadName = file.filename().string();
    // Reset here and never during the loop. Afterwards, a non-zero value means some of the
    // software went out in one of the passes.
    service.RecordCounter = 0;

    TTransferEngine& engine = data.Engine();
    // The data time-out applies for the whole loop, and the guard restores the previous value on
    // return.
    const TKeepTimeout timeout{engine};
    engine.AnswerTimeout = data.Host().Timeouts().Data;
    TModalResult result = TModalResult::Retry;
    bool memoryRefused = false;
    // Each pass restarts the sequence from its first step. The loop repeats only while the dialog
    // closes with Retry.
    while (result == TModalResult::Retry) {
        engine.AutoClose = true;
        engine.Start(1, Sequence::PackedUploadFirst, Sequence::PackedUploadEnd);
        result = runner.RunTransferDialog(data, {engine.Text(7111),
                                                 "",
                                                 DialogStyle::WithProgress,
                                                 1,
                                                 {},
                                                 std::pair(0, static_cast<int>(service.RecordTotal))});
        // Running software has no room for new software; the exchange must be in its boot loader.
        memoryRefused =
            engine.SequenceIndex == Sequence::PackedUploadFirst && data.Table(TTableId::ExchangeInfo)[0] == 255;
        // There is no park guard here, so each pass parks the engine itself before any retry.
        engine.Park();
        engine.AutoClose = false;
    }
    // OK maps to LoadedToFlash or Loaded by ExternalFlash. Otherwise a refused memory or a partial
    // send means NeedsBootLoader, and anything else is Cancelled.
    if (result == TModalResult::OK)
        return service.ExternalFlash ? TUploadResult::LoadedToFlash : TUploadResult::Loaded;
    if (memoryRefused || service.RecordCounter > 0)
        return TUploadResult::NeedsBootLoader;
    return TUploadResult::Cancelled;
}

TUploadResult UploadIsdn(TData& data, TOperationRunner& runner, const std::filesystem::path& file) {
    TServiceState& service = data.Service;
    const TUploadFile held{service};
    const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(file);
    if (!bytes || bytes->empty())
        return TUploadResult::NothingSent;
    service.UploadData = *bytes;
    service.RecordCounter = 0;
    // A last record shorter than 128 bytes still goes out, filled with zeros.
    service.RecordTotal = static_cast<std::uint32_t>((bytes->size() + 127) / 128);
    // Declared after the upload guard, so the engine is parked before the bytes are freed.
    const TParkAfter park{data};
    TModalResult result = TModalResult::Retry;
    // RecordCounter is not reset between retries. A record sent in any pass turns a later cancel
    // into NeedsBootLoader.
    while (result == TModalResult::Retry)
        result = RunDialog(data, runner, 1, Sequence::IsdnUploadFirst, Sequence::IsdnUploadEnd,
                           data.Engine().Text(2016), DialogStyle::CancelMessage);
    if (result == TModalResult::OK)
        return TUploadResult::Loaded;
    return service.RecordCounter > 0 ? TUploadResult::NeedsBootLoader : TUploadResult::Cancelled;
}

TTraceOutcome TraceIsdn(TData& data, TOperationRunner& runner, const std::filesystem::path& folder) {
    TTraceOutcome outcome;
    TTransferEngine& engine = data.Engine();
    // When byte 8 of the global settings is 0, the user is warned and the outcome returns with Ran
    // false.
    if (data.Table(TTableId::GlobalSettings)[8] == 0) {
        runner.ShowMessage(engine.Text(2011), engine.Text(7517), TMessageIcon::Warning);
        return outcome;
    }
    const TKeepTimeout timeout{engine};
    engine.AnswerTimeout = data.Host().Timeouts().Isdn;
    // The module is chosen in the dialog's own list; nothing runs meanwhile.
    engine.State = EngineState::Idle;
    const std::string caption = engine.Text(7107);
    // Any result but OK returns with Ran still false.
    if (runner.RunTransferDialog(data, {caption, engine.Text(2005), DialogStyle::ModuleQuestion, 1, {}}) !=
        TModalResult::OK)
        return outcome;
    outcome.Ran = true;

    // The inner scope closes the stream and parks the engine before KeepTrace handles the file.
    const std::filesystem::path temporary = TraceTemporary(folder);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // When the file cannot be opened, Ran is true and Failure names the temporary path.
        if (!out) {
            outcome.Failure = temporary.string();
            return outcome;
        }
        const TParkAfter park{data};
        // The pointer refers to a local stream, so it is set only for the dialog's run and cleared
        // right after it.
        data.Service.TraceOut = &out;
        RunDialog(data, runner, 1, Sequence::IsdnTrace, Sequence::IsdnTrace + 1, caption, DialogStyle::CancelMessage);
        data.Service.TraceOut = nullptr;
        out.close();
        // Closing flushes the stream, so a failed write shows up here. The dialog's result is not
        // checked.
        if (!out) {
            outcome.Failure = temporary.string();
            return outcome;
        }
    }
    // The module number passed is one more than IsdnModule, so module 0 becomes 1. KeepTrace fills
    // Failure, and Kept is emptied when it fails.
    if (!KeepTrace(folder, static_cast<int>(data.Service.IsdnModule) + 1, outcome.Kept, outcome.Failure))
        outcome.Kept.clear();
    return outcome;
}

bool SendSiteData(TData& data, TOperationRunner& runner, const TSiteData& site) {
    const TParkAfter park{data};
    // Copied into the service state before the run, where the engine's steps can reach it.
    data.Service.Site = site;
    return RunDialog(data, runner, 1, Sequence::SiteData, Sequence::SiteData + 1, data.Engine().Text(7118),
                     DialogStyle::CancelMessage) == TModalResult::OK;
}

bool DownloadLog(TData& data, TOperationRunner& runner) {
    const TParkAfter park{data};
    // Starts at 0 for this download only.
    data.Service.RecordCounter = 0;
    TTransferEngine& engine = data.Engine();
    // The engine is started directly instead of through RunDialog, because this dialog needs its
    // own progress range.
    engine.Start(0, Sequence::LogFirst, Sequence::LogEnd);
    // The first answer with an end position sets the bar's range; -1 says none has come yet.
    return runner.RunTransferDialog(data, {"AccLog", "", DialogStyle::WithProgress, 1, {}, std::pair(-1, 0)}) ==
           TModalResult::OK;
}

} // namespace zelvo
