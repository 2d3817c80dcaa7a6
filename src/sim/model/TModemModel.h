// A modem in front of the modelled exchange, as the simulator plays it on its pseudo-terminal:
// in command mode it echoes what it is sent and answers "AT" commands; a dial connects after
// a delay (or finds the line busy, silent or without dial tone); once connected, bytes pass
// to the exchange until "+++" (after a quiet second, or sent one "+" at a time) and a quiet
// second after it return to command mode, or the line drops. Pure C++; time comes from a clock the tests can move.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/Bytes.h"

namespace zelvo::sim {

using TModemClock = std::chrono::steady_clock;

struct TModemSetup {
    std::chrono::milliseconds ConnectDelay{300};
    std::vector<std::string> BusyNumbers = {};
    std::vector<std::string> SilentNumbers = {}; // dialled, but nobody answers: no result at all
    bool DialTone = true;
    std::chrono::milliseconds DropAfter{0}; // the line drops this long after connecting; 0: never
};

class TModemModel {
public:
    explicit TModemModel(TModemSetup setup);

    // What the program sent: in command mode echoed and read as commands; on line handed on.
    struct TStep {
        std::string ToProgram;                // the modem's own text (echo, results)
        std::vector<std::uint8_t> ToExchange; // data for the exchange while on line
    };
    TStep Receive(ConstBytes bytes);
    // Time passing: a pending connection made, an escape completed, the line dropped.
    std::string Tick();

    bool OnLine() const { return State == TState::OnLine; }
    bool Carrier() const { return State == TState::OnLine || State == TState::Escaped; }
    std::vector<std::string> Dialled; // the numbers dialled, in order

    std::function<TModemClock::time_point()> Now = [] { return TModemClock::now(); };

private:
    enum class TState : std::uint8_t { Command, Dialling, OnLine, Escaped };
    std::string Command(const std::string& line);
    std::string Connect();

    TModemSetup Setup;
    TState State = TState::Command;
    std::string Line; // the command being typed
    TModemClock::time_point ConnectAt{};
    TModemClock::time_point ConnectedAt{};
    // The escape: "+" characters after a quiet guard time, then a quiet guard time again.
    TModemClock::time_point LastData{};
    int Pluses = 0;
    TModemClock::time_point PlusesAt{};
};

} // namespace zelvo::sim
