// The modem dialogue's text side: the buffer the modem's answers gather in, and the search
// for the answer to a command in what follows the command's echo. The waiting, the port and
// the cancel button belong to the link component; this part decides on text alone.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "config/Bytes.h"

namespace zelvo {

// Modem results.
namespace ModemResult {
inline constexpr int Connected = 0;  // "CONNECT"
inline constexpr int LineFailed = 3; // "NO DIALTONE", "NODIALTONE", "BUSY" or "NO CARRIER"
inline constexpr int Ok = 4;         // "OK", a hang-up, or nothing to dial
inline constexpr int Cancelled = -1;
inline constexpr int NoEcho = -2;
inline constexpr int NoAnswer = -3;
// A command too long for the modem's command buffer: refused before anything is sent.
inline constexpr int Refused = -4;
} // namespace ModemResult

// A command goes out with its carriage return and must leave room for the terminating zero
// of the 200-character command buffer; a longer one is refused rather than cut (a cut dial
// command would dial a wrong number).
inline constexpr std::size_t ModemCommandLimit = 198;

// What the modem sent while a request waits, at most 2040 bytes.
class TModemBuffer {
public:
    static constexpr std::size_t Capacity = 2040;
    void Clear() { Text.clear(); }
    // Takes what fits; the rest of a flood is dropped.
    void Append(ConstBytes bytes);
    const std::string& Contents() const { return Text; }

private:
    std::string Text;
};

struct TModemAnswer {
    int Result = ModemResult::Ok;
    std::string Shown; // the text from the answer word on, for the dialog's label
    bool Whole = true; // false for a CONNECT whose line has not ended yet
};

// Where the text after the command's echo starts in the buffer; nothing before the echo came.
std::optional<std::size_t> AfterEcho(std::string_view buffer, std::string_view command);

// The answer in the text after the echo, the words tested in the dialogue's order: "OK",
// "CONNECT" (whole once a carriage return follows it), then "NO DIALTONE", "NODIALTONE",
// "BUSY", "NO CARRIER". Nothing while none has come.
std::optional<TModemAnswer> FindModemAnswer(std::string_view afterEcho);

// Spots the modem's "NO CARRIER" among the bytes that arrive outside frames. On a port
// without a carrier line (a pseudo-terminal, some adapters) that word is the only sign that
// the modem lost the line.
class TNoCarrierWatch {
public:
    // True when this byte completes the word.
    bool Feed(std::uint8_t byte);

private:
    std::size_t Matched = 0;
};

} // namespace zelvo
