/*
 * Runs a small modem state machine over four states (command, dialling, on line, escaped). Receive
 * handles each byte by state: in command mode it is echoed and collected into a line that Command
 * parses on a carriage return; while dialling any byte aborts the dial; on line bytes go to the
 * exchange unless they form a "+++" escape. Tick must be called as time passes, since only it
 * completes a pending dial, finishes an escape after the guard second, or drops the line after
 * DropAfter. Every time comes from Now, so tests can swap it to move the clock.
 */
#include "model/TModemModel.h"

#include <algorithm>
#include <cctype>

namespace zelvo::sim {

namespace {

// The quiet time needed before a "+" can start an escape, and again after the third "+" before
// Tick returns to command mode.
constexpr std::chrono::seconds EscapeGuard{1};

// Each result is framed by CR LF on both sides: Result("OK") gives "\r\nOK\r\n".
std::string Result(std::string_view word) {
    return "\r\n" + std::string(word) + "\r\n";
}

std::string Upper(std::string text) {
    // Each char is taken as unsigned char, so bytes above 127 reach toupper as valid values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

bool Listed(const std::vector<std::string>& numbers, const std::string& number) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

} // namespace

TModemModel::TModemModel(TModemSetup setup) : Setup(std::move(setup)) {}

// Setting LastData here makes the guard second for an escape count from the connection, and any
// half-typed "+" is dropped.
std::string TModemModel::Connect() {
    State = TState::OnLine;
    ConnectedAt = Now();
    LastData = ConnectedAt;
    Pluses = 0;
    return Result("CONNECT 33600");
}

std::string TModemModel::Command(const std::string& typed) {
    // Upper-casing makes "atdt" and "ATDT" alike; a line not starting with AT gets no reply at
    // all, not even OK.
    const std::string line = Upper(typed);
    if (!line.starts_with("AT"))
        return {};
    const std::string rest = line.substr(2);
    if (rest.starts_with("D")) {
        std::string number = rest.substr(1);
        // A leading T or P is dropped, so "ATDT123" and "ATD123" record and match the same number
        // "123".
        if (!number.empty() && (number.front() == 'T' || number.front() == 'P'))
            number.erase(number.begin());
        // The number is recorded before the dial tone and busy checks, so failed dials also appear
        // in Dialled.
        Dialled.push_back(number);
        if (!Setup.DialTone)
            return Result("NO DIALTONE");
        if (Listed(Setup.BusyNumbers, number))
            return Result("BUSY");
        State = TState::Dialling;
        // A silent number never reaches ConnectAt, so the modem stays Dialling until the program
        // sends a character.
        ConnectAt = Listed(Setup.SilentNumbers, number) ? TModemClock::time_point::max() : Now() + Setup.ConnectDelay;
        return {};
    }
    if (rest == "A")
        return Connect();
    if (rest.starts_with("H")) {
        State = TState::Command;
        return Result("OK");
    }
    // ATO resumes the connection only from Escaped; in any other state it falls through to a plain
    // OK.
    if (rest == "O" && State == TState::Escaped) {
        State = TState::OnLine;
        return Result("CONNECT 33600");
    }
    return Result("OK"); // &F, Z, an initialisation string: taken as they come
}

TModemModel::TStep TModemModel::Receive(ConstBytes bytes) {
    TStep step;
    for (const std::uint8_t byte : bytes) {
        if (State == TState::OnLine) {
            const auto now = Now();
            // "+++" counts after a quiet second, or typed one "+" at a time (as the program
            // hangs up, with pauses between them); within other data it is data.
            const bool alone = bytes.size() == 1;
            // A lone "+" in its own Receive call counts even right after data; "+++" in one call
            // counts only when a second has passed since LastData; once three are held, a further
            // "+" is passed on as data.
            if (byte == '+' && (Pluses > 0 || alone || now - LastData >= EscapeGuard) && Pluses < 3) {
                ++Pluses;
                PlusesAt = now;
                continue;
            }
            // A byte that breaks the escape sends the held pluses to the exchange first, in order,
            // then itself.
            for (; Pluses > 0; --Pluses)
                step.ToExchange.push_back('+');
            step.ToExchange.push_back(byte);
            // Only bytes passed on move LastData; counted pluses do not.
            LastData = now;
            continue;
        }
        if (State == TState::Dialling) {
            // Any character aborts a dial in progress, as a modem does.
            State = TState::Command;
            step.ToProgram += Result("NO CARRIER");
            continue;
        }
        // Command mode echoes every byte, CR included, before any result text.
        step.ToProgram.push_back(static_cast<char>(byte)); // echo
        if (byte == '\r') {
            step.ToProgram += Command(Line);
            Line.clear();
        } else if (byte != '\n' && Line.size() < 256) {
            Line.push_back(static_cast<char>(byte));
        }
    }
    return step;
}

std::string TModemModel::Tick() {
    const auto now = Now();
    if (State == TState::Dialling && now >= ConnectAt)
        return Connect();
    // Any byte after the third "+" would have flushed Pluses to zero, so reaching three here means
    // the line stayed quiet.
    if (State == TState::OnLine && Pluses == 3 && now - PlusesAt >= EscapeGuard) {
        Pluses = 0;
        State = TState::Escaped;
        return Result("OK");
    }
    // DropAfter counts from ConnectedAt, so time spent escaped also counts and ATO does not
    // restart it.
    if ((State == TState::OnLine || State == TState::Escaped) && Setup.DropAfter.count() > 0 &&
        now - ConnectedAt >= Setup.DropAfter) {
        State = TState::Command;
        Pluses = 0;
        return Result("NO CARRIER");
    }
    return {};
}

} // namespace zelvo::sim
