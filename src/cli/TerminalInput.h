// Questions on the controlling terminal: only when standard input is one, since a script
// that pipes into the program cannot answer.
#pragma once

#include <optional>
#include <string>

namespace zelvo::cli {

bool InputIsTerminal();
// Shows the prompt on standard error and reads one line from standard input; nothing at its end.
std::optional<std::string> ReadAnswer(const std::string& prompt);
// The same without echoing what is typed (a password). Echo is off before the prompt shows,
// so nothing typed after it is flushed away or shown.
std::optional<std::string> ReadHiddenAnswer(const std::string& prompt);

} // namespace zelvo::cli
