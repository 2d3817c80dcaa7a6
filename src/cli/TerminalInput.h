// Questions on the controlling terminal: only when standard input is one, since a script
// that pipes into the program cannot answer.
#pragma once

#include <optional>
#include <string>

namespace zelvo::cli {

bool InputIsTerminal();
// One line from standard input; nothing at its end.
std::optional<std::string> ReadAnswer();
// The same without echoing what is typed (a password).
std::optional<std::string> ReadHiddenAnswer();

} // namespace zelvo::cli
