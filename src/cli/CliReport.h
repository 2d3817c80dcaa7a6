// How zelvo-cli tells what happened: one line on standard error per event, prefixed with the
// program's name; texts of several lines are joined into one.
#pragma once

#include <string>
#include <string_view>

namespace zelvo {
class TData;
class TNLS;
struct TFileResult;
} // namespace zelvo

namespace zelvo::cli {

class TCliRunner;

// The text with its line breaks turned into blanks, trimmed.
std::string OneLine(std::string_view text);

void Report(const std::string& line);
// Reports and gives the exit code back, so a verb can end with it.
int Fail(int exitCode, const std::string& line);
// Reports a command line that cannot be used as it stands, with where to look for help;
// gives Exit::Usage back.
int UsageError(const std::string& line);

// The end of a command whose password was refused or could not be asked.
int AccessRefused(const TCliRunner& runner);
// The end of a command whose file operation failed. A failure the file operation has already
// shown a message for gets only what that message lacks.
int FileFailed(const std::string& path, const TFileResult& result, bool explained);

// The end of a command given a file that is not a configuration file at all; every command
// that takes one says it in the same words.
int NotConfigurationFile(const TNLS& texts, const std::string& path);

std::string LevelName(unsigned level);

} // namespace zelvo::cli
