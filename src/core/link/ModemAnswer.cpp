#include "link/ModemAnswer.h"

#include <algorithm>
#include <array>

namespace zelvo {

// Text beyond Capacity is dropped. When the text is already at Capacity or beyond it, room is zero
// and nothing is added.
void TModemBuffer::Append(ConstBytes bytes) {
    const std::size_t room = Capacity - std::min(Capacity, Text.size());
    const std::size_t taken = std::min(room, bytes.size());
    Text.append(reinterpret_cast<const char*>(bytes.data()), taken);
}

// Gives the offset just after the first echo of the command. An empty command gives 0, so the
// whole buffer counts as the answer.
std::optional<std::size_t> AfterEcho(std::string_view buffer, std::string_view command) {
    if (command.empty())
        return 0;
    const auto at = buffer.find(command);
    if (at == std::string_view::npos)
        return std::nullopt;
    return at + command.size();
}

std::optional<TModemAnswer> FindModemAnswer(std::string_view afterEcho) {
    // "OK" is tested first, so an OK anywhere in the text wins over CONNECT and the failure words.
    if (afterEcho.find("OK") != std::string_view::npos)
        return TModemAnswer{ModemResult::Ok, "OK", true};
    if (const auto connect = afterEcho.find("CONNECT"); connect != std::string_view::npos) {
        const std::string_view from = afterEcho.substr(connect);
        const auto end = from.find('\r');
        // The CONNECT text runs up to the carriage return. Before that return has arrived, the
        // answer is marked as not yet complete.
        return TModemAnswer{ModemResult::Connected, std::string(from.substr(0, end)), end != std::string_view::npos};
    }
    static constexpr std::array<std::string_view, 4> failures = {"NO DIALTONE", "NODIALTONE", "BUSY", "NO CARRIER"};
    for (const std::string_view word : failures)
        if (const auto at = afterEcho.find(word); at != std::string_view::npos) {
            const std::string_view from = afterEcho.substr(at);
            return TModemAnswer{ModemResult::LineFailed, std::string(from.substr(0, from.find_first_of("\r\n"))), true};
        }
    return std::nullopt;
}

// Matched counts the letters of the word seen in a row. The call returns true once, on the final
// 'R', and starts counting again from zero.
bool TNoCarrierWatch::Feed(std::uint8_t byte) {
    static constexpr std::string_view Word = "NO CARRIER";
    // The word's first letter occurs nowhere else in it, so a mismatch restarts at that letter.
    if (static_cast<char>(byte) == Word[Matched])
        ++Matched;
    else
        Matched = static_cast<char>(byte) == Word[0] ? 1 : 0;
    if (Matched < Word.size())
        return false;
    Matched = 0;
    return true;
}

} // namespace zelvo
