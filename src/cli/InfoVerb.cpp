// info: what a configuration file holds, without a link: its format, the software and line
// counts it was saved with, its level, its records and whether its checksum holds.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "CliReport.h"
#include "ExitCodes.h"
#include "Verbs.h"
#include "config/Version.h"
#include "file/ConfigFile.h"
#include "file/FileCounts.h"

namespace zelvo::cli {

namespace {

// Configuration files are tens of kilobytes; reading stops well beyond that.
constexpr std::size_t LargestFile = 16u << 20;

// Uses the same labels and columns identify prints for an exchange.
void PrintCounts(const TFileCounts& counts) {
    std::printf("software        %s\n", VersionText(counts.Version).c_str());
    std::printf("internal lines  %u\n", counts.InternalLines);
    std::printf("system phones   %u\n", counts.SystemPhones);
    std::printf("external lines  %u\n", counts.ExternalLines);
    std::printf("E&M lines       %u\n", counts.EmLines);
    std::printf("GSM lines       %u\n", counts.GsmLines);
    std::printf("ISDN channels   %u\n", counts.IsdnChannels);
}

} // namespace

int RunInfo(const TCliContext& context) {
    const std::string& path = context.Options.Files.front();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Fail(Exit::FileError, path + ": cannot be opened");
    std::vector<std::uint8_t> bytes;
    // Reads in 64 KiB pieces; the gcount test also takes the last short piece, after which read
    // has failed at the end of the file.
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
        // The size is tested after each piece, so a larger file fails after 257 pieces, 16,842,752
        // bytes, the first total above LargestFile's 16,777,216.
        if (bytes.size() > LargestFile)
            return Fail(Exit::FileError, path + ": far too large for a configuration file");
    }
    // Reaching the end sets eof and fail, which are expected; only bad() means the reading itself
    // went wrong.
    if (in.bad())
        return Fail(Exit::FileError, path + ": read error");

    const TFileInfo info = InspectFileBytes(bytes);
    // An empty Format means the bytes start like no configuration file, the same test FileStartOf
    // applies to the first four bytes.
    if (info.Format.empty())
        return NotConfigurationFile(context.Texts, path);
    std::printf("file            %s\n", path.c_str());
    // The suffix is tested in order: oldest layout first, then unknown format; "current" needs
    // both the CurrentFileFormat version and a checksum, and anything else is "older".
    std::printf("format          %s %u%s\n", info.Format.c_str(), info.FormatVersion,
                info.Oldest                                                   ? " (oldest layout: load it with convert)"
                : !info.KnownFormat                                           ? " (unknown)"
                : info.FormatVersion == CurrentFileFormat && info.HasChecksum ? " (current)"
                                                                              : " (older)");
    const std::optional<TFileCounts> counts = FileCountsOf(info);
    if (!counts)
        return Fail(Exit::FileError, path + ": cut short before the end of its header");
    PrintCounts(*counts);
    std::printf("level           %s\n", LevelName(info.AccessLevel).c_str());
    // The oldest fixed layout has no records and no checksum, so it ends here with Exit::Done,
    // before the format tests below.
    if (info.Oldest) {
        std::printf("records         none (fixed layout)\n");
        std::printf("checksum        none\n");
        return Exit::Done;
    }
    // An unknown format still prints its header fields, but fails before its records and checksum
    // are shown.
    if (!info.KnownFormat)
        return Fail(Exit::FileError,
                    path + ": damaged: format " + std::to_string(info.FormatVersion) + " is not known");
    std::printf("records         %zu%s\n", info.Records, info.RecordsEndCleanly ? "" : ", then a damaged one");
    std::printf("checksum        %s\n", !info.HasChecksum   ? "none (format without one)"
                                        : info.ChecksumGood ? "good"
                                                            : "WRONG");
    // The checksum is judged before the records, so a file with both faults reports the checksum;
    // a format without a checksum passes this test.
    if (info.HasChecksum && !info.ChecksumGood)
        return Fail(Exit::FileError, path + ": damaged: the checksum does not match");
    if (!info.RecordsEndCleanly)
        return Fail(Exit::FileError, path + ": damaged: a record length is out of bounds or runs past the end");
    return Exit::Done;
}

} // namespace zelvo::cli
