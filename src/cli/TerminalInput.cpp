/*
 * Reads one-line answers from standard input while the prompts go to standard error, so they do
 * not mix into standard output. ReadHiddenAnswer wraps the same read with echo turned off and then
 * restores the saved terminal settings.
 */
#include "TerminalInput.h"

#include <cstdio>
#include <iostream>
#include <termios.h>
#include <unistd.h>

namespace zelvo::cli {

bool InputIsTerminal() {
    return ::isatty(STDIN_FILENO) == 1;
}

namespace {

std::optional<std::string> ReadLine() {
    std::string line;
    if (!std::getline(std::cin, line))
        return std::nullopt;
    // A line ended with CR LF loses its CR, so "y\r" still counts as y and a typed password still
    // matches.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

void Prompt(const std::string& prompt) {
    std::fputs(prompt.c_str(), stderr);
    std::fflush(stderr);
}

} // namespace

std::optional<std::string> ReadAnswer(const std::string& prompt) {
    Prompt(prompt);
    return ReadLine();
}

std::optional<std::string> ReadHiddenAnswer(const std::string& prompt) {
    termios before{};
    // When the settings cannot be read, echo is left alone and the line is read as it comes.
    const bool terminal = ::tcgetattr(STDIN_FILENO, &before) == 0;
    if (terminal) {
        termios hidden = before;
        hidden.c_lflag &= static_cast<tcflag_t>(~ECHO);
        hidden.c_lflag |= ECHONL; // the Enter key still moves to the next line
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
    }
    Prompt(prompt);
    std::optional<std::string> answer = ReadLine();
    if (terminal)
        ::tcsetattr(STDIN_FILENO, TCSANOW, &before);
    return answer;
}

} // namespace zelvo::cli
