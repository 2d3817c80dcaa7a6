/*
 * Writes zelvo-cli's messages to standard error, one line each with the program's name in front
 * and flushed at once. It also turns failures into the exit codes from ExitCodes. Fail and the
 * functions built on it report and return the code in one step, so a command can end with their
 * result. FileFailed decides how much to add when the file operation has already shown its own
 * message.
 */
#include "CliReport.h"

#include <cstdio>

#include "ExitCodes.h"
#include "TCliRunner.h"
#include "file/ConfigFile.h"
#include "text/TNLS.h"

namespace zelvo::cli {

// Drops carriage returns, turns line feeds into blanks, then trims blanks from both ends. For
// example, " a\r\nb\n" becomes "a b"; text of blanks only gives an empty string.
std::string OneLine(std::string_view text) {
    std::string line;
    for (const char c : text) {
        if (c == '\r')
            continue;
        line += c == '\n' ? ' ' : c;
    }
    const auto first = line.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // The length runs from the first to the last non-blank character inclusive.
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

void Report(const std::string& line) {
    std::fprintf(stderr, "zelvo-cli: %s\n", line.c_str());
    std::fflush(stderr);
}

int Fail(int exitCode, const std::string& line) {
    Report(line);
    return exitCode;
}

int UsageError(const std::string& line) {
    std::fprintf(stderr, "zelvo-cli: %s\nTry 'zelvo-cli --help'.\n", line.c_str());
    std::fflush(stderr);
    return Exit::Usage;
}

int AccessRefused(const TCliRunner& runner) {
    if (runner.PasswordMissing)
        return Fail(Exit::AccessRefused, "access refused: no password given (use --password, or run on a terminal)");
    return Fail(Exit::AccessRefused, "access refused: the password was not accepted");
}

int FileFailed(const std::string& path, const TFileResult& result, bool explained) {
    switch (result.Status) {
    // Cancelled and OldestLayout are reported even when a message was already shown, since they
    // tell the user what to do next.
    case TFileStatus::Cancelled:
        return Fail(Exit::FileError, path + ": not overwritten");
    case TFileStatus::OldestLayout:
        return Fail(Exit::FileError, path + ": convert it first: zelvo-cli convert " + path + " NEW.cfg");
    default:
        break;
    }
    // For any other status, a message shown earlier is taken to be enough, and only the exit code
    // is returned.
    if (explained)
        return Exit::FileError;
    std::string line = path + ": ";
    switch (result.Status) {
    case TFileStatus::NotConfiguration:
        line += "not a configuration file";
        break;
    case TFileStatus::Damaged:
        line += "damaged";
        break;
    case TFileStatus::NotOldestLayout:
        line += "not a file of the oldest layout";
        break;
    default:
        // Detail, when present, replaces the whole line, path included.
        line = result.Detail.empty() ? line + "cannot be used" : result.Detail;
        break;
    }
    return Fail(Exit::FileError, line);
}

// The message comes from the language texts, joined into one line after the path.
int NotConfigurationFile(const TNLS& texts, const std::string& path) {
    return Fail(Exit::FileError, path + ": " + OneLine(texts.GetText(9722)));
}

// Levels 0, 1 and 255 have names; any other level is printed as its number.
std::string LevelName(unsigned level) {
    switch (level) {
    case 0:
        return "user";
    case 1:
        return "supervisor";
    case 255:
        return "none";
    default:
        return std::to_string(level);
    }
}

} // namespace zelvo::cli
