// diff: two configurations side by side, as the lines of a table a script can read: each
// difference with its topic, record, field and both values. The second configuration is a
// file, or the exchange at the end of a link, read as read reads it.
#include <cstdio>
#include <memory>

#include "CliReport.h"
#include "ExchangeRead.h"
#include "ExitCodes.h"
#include "FileStart.h"
#include "TCliFileHost.h"
#include "TCliLink.h"
#include "TCliRunner.h"
#include "Verbs.h"
#include "compare/CompareImages.h"
#include "config/TData.h"
#include "engine/PasswordQuestions.h"
#include "engine/TransferOperations.h"
#include "file/ConfigFile.h"

namespace zelvo::cli {

namespace {

// Loads a file as convert does, the oldest layout included; the exit code of a failure, or
// Exit::Done.
int LoadConfiguration(TData& data, const std::string& path, TCliRunner& runner, const TNLS& texts) {
    const TFileStart start = FileStartOf(path);
    if (start == TFileStart::NotConfiguration)
        return NotConfigurationFile(texts, path);
    const int shown = runner.MessagesShown;
    const TFileResult loaded =
        start == TFileStart::Oldest ? LoadOldestFile(data, path, runner) : LoadFile(data, path, runner);
    if (!loaded.Ok())
        return FileFailed(path, loaded, runner.MessagesShown > shown);
    if (data.AccessLevel == Access::None)
        return AccessRefused(runner);
    return Exit::Done;
}

// A cell on its line: the separators of the table never inside it.
std::string Cell(const TCompareText& text, const TNLS& texts) {
    std::string shown = CompareTextShown(text, texts);
    for (char& c : shown)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return shown;
}

int Print(const TCompareRows& rows, const TCliOptions& options, const TNLS& texts) {
    if (!options.Quiet)
        for (const TCompareRow& row : rows) {
            const std::string line = Cell(CompareTopic(row.Table), texts) + "\t" + Cell(row.Record, texts) + "\t" +
                                     Cell(row.Field, texts) + "\t" + Cell(row.A, texts) + "\t" + Cell(row.B, texts) +
                                     "\n";
            std::fputs(line.c_str(), stdout);
        }
    std::fflush(stdout);
    return rows.empty() ? Exit::Done : Exit::Differ;
}

int CompareWithExchange(const TData& a, const TCliContext& context) {
    const TCliOptions& options = context.Options;
    TCliLink link(options, context.Texts);
    TCliRunner runner(options, link);
    TData exchange(TImageVariant::Full, link.Host());
    if (const int failed = ReadWithAccess(link, runner, exchange, Exit::ExchangeNotRead); failed != Exit::Done)
        return failed;
    return Print(CompareImages(a, exchange), options, context.Texts);
}

} // namespace

int RunDiff(const TCliContext& context) {
    const TCliOptions& options = context.Options;
    TCliFileHost host(context.Texts);
    TCliRunner runner(options, host);
    TData a(TImageVariant::Full, host);
    if (const int failed = LoadConfiguration(a, options.Files[0], runner, context.Texts); failed != Exit::Done)
        return failed;
    if (options.Files.size() == 1)
        return CompareWithExchange(a, context);
    TData b(TImageVariant::Full, host);
    if (const int failed = LoadConfiguration(b, options.Files[1], runner, context.Texts); failed != Exit::Done)
        return failed;
    return Print(CompareImages(a, b), options, context.Texts);
}

} // namespace zelvo::cli
