/*
 * Parses the values of the link options: a whole number within a range, a host and port split at
 * the last colon, and a serial device with optional line settings. NumberIn does the digit work
 * for both the others, bounding the port to 1–65535 and the line speed to 1–10,000,000. The serial
 * speed is then also looked up in PortBaudRates, so a number that parses can still be refused.
 */
#include "LinkArguments.h"

#include <algorithm>
#include <charconv>

#include "link/PortSettings.h"

namespace zelvo::cli {

std::optional<long> NumberIn(std::string_view text, long minimum, long maximum) {
    long value = 0;
    // from_chars takes a leading '-' but no '+' or spaces, and the end test refuses trailing text,
    // so "12a" and " 12" both give nullopt.
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || problem != std::errc() || end != text.data() + text.size() || value < minimum ||
        value > maximum)
        return std::nullopt;
    return value;
}

bool HostAndPort(std::string_view text, std::string& host, std::uint16_t& port) {
    // The port follows the last colon, so "[::1]:502" gives host "::1" and "fe80::1:502" gives
    // host "fe80::1", both with port 502.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos)
        return false;
    std::string_view name = text.substr(0, colon);
    // Brackets are removed only as a pair; "[::1" keeps its bracket as part of the host.
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']')
        name = name.substr(1, name.size() - 2);
    const auto number = NumberIn(text.substr(colon + 1), 1, 65535);
    if (name.empty() || !number)
        return false;
    host = std::string(name);
    port = static_cast<std::uint16_t>(*number);
    return true;
}

// Device paths may hold colons themselves, so what follows the last colon counts as line
// settings only when it looks like them: a number, or fields separated by commas.
bool SerialSetting(std::string_view option, std::string_view text, std::string& settings, std::string& error) {
    std::string_view device = text;
    std::string_view line = DefaultSerialSettings;
    const std::size_t colon = text.rfind(':');
    if (colon != std::string_view::npos) {
        const std::string_view tail = text.substr(colon + 1);
        // "/dev/ttyS0:9600" splits into device "/dev/ttyS0" and line "9600"; "COM3" and "dev:ab"
        // stay whole as the device with DefaultSerialSettings.
        const bool looksLikeSettings =
            !tail.empty() && (tail.find(',') != std::string_view::npos ||
                              std::all_of(tail.begin(), tail.end(), [](char c) { return c >= '0' && c <= '9'; }));
        if (looksLikeSettings) {
            device = text.substr(0, colon);
            line = tail;
        }
    }
    const std::string name(option);
    if (device.empty()) {
        error = name + ": no device named";
        return false;
    }
    settings = std::string(device) + ":" + std::string(line);
    std::string problem;
    if (!ParsePortSettings(settings, problem)) {
        error = name + " " + std::string(text) + ": " + problem;
        return false;
    }
    // A rate the port cannot take would be passed over silently and the line left at another.
    const std::string_view rate = line.substr(0, line.find(','));
    const auto baud = NumberIn(rate, 1, 10'000'000);
    if (!rate.empty() &&
        (!baud || std::find(PortBaudRates.begin(), PortBaudRates.end(), *baud) == PortBaudRates.end())) {
        error = name + ": " + std::string(rate) + " is not a line speed a port can be set to";
        return false;
    }
    return true;
}

} // namespace zelvo::cli
