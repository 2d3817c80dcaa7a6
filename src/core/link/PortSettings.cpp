/*
 * Reads and builds port settings strings. ParsePortSettings splits the part after the last colon
 * into at most four trimmed fields and turns each into an optional value, so a field the string
 * leaves out stays unset. PortLineOf then lays those values over a starting line. The other
 * helpers each take one piece on its own: the device, the speed, or a COMn name mapped to a
 * /dev/ttyS path. PortSettingsFor writes a string that ParsePortSettings reads back.
 */
#include "link/PortSettings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <vector>

#include "text/Trim.h"

namespace zelvo {

namespace {

// What isspace counts as blank in the C locale.
constexpr std::string_view Blanks = " \t\r\n\v\f";

// A base-10 whole number that fills the text exactly. Blanks or a plus sign anywhere, and a value
// beyond long, give nothing, so callers trim first. A leading minus is accepted, which is why each
// caller checks the range itself.
std::optional<long> Number(std::string_view text) {
    long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// Splits at every comma, so empty pieces are kept. "19200,,8" gives three fields, the middle one
// empty, and a trailing comma gives a last empty field. The parser rejects both.
std::vector<std::string_view> Fields(std::string_view text) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t comma = text.find(',');
        fields.push_back(Trim(text.substr(0, comma), Blanks));
        if (comma == std::string_view::npos)
            return fields;
        text.remove_prefix(comma + 1);
    }
}

} // namespace

// Field errors are checked before the device, so "COM1:19200,X" reports the parity even if the
// device were missing too.
std::optional<TPortSettings> ParsePortSettings(std::string_view text, std::string& error) {
    TPortSettings settings;
    const std::size_t colon = text.rfind(':');
    // No colon sets nothing and sets no error: Device stays empty and every value unset.
    if (colon == std::string_view::npos)
        return settings;
    const std::vector<std::string_view> fields = Fields(text.substr(colon + 1));
    if (fields.size() > 4) {
        error = "more than four fields after the colon";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string_view field = fields[i];
        if (field.empty()) {
            error = "an empty field after the colon";
            return std::nullopt;
        }
        switch (i) {
        case 0: {
            const auto rate = Number(field);
            if (!rate || *rate <= 0) {
                error = "baud rate '" + std::string(field) + "' is not a number";
                return std::nullopt;
            }
            // A readable rate that no port takes, such as 12345, is accepted but left unset, so
            // the start's rate stays.
            if (std::ranges::find(PortBaudRates, *rate) != PortBaudRates.end())
                settings.BaudRate = static_cast<std::int32_t>(*rate);
            break;
        }
        case 1: {
            // Only a single letter counts, in either case: "n" is None, while "No" falls to the
            // error.
            const char letter = field.size() == 1 ? static_cast<char>(std::toupper(field[0])) : '?';
            switch (letter) {
            case 'N':
                settings.Parity = TParity::None;
                break;
            case 'O':
                settings.Parity = TParity::Odd;
                break;
            case 'E':
                settings.Parity = TParity::Even;
                break;
            case 'M':
                settings.Parity = TParity::Mark;
                break;
            case 'S':
                settings.Parity = TParity::Space;
                break;
            default:
                error = "parity '" + std::string(field) + "' is none of N, O, E, M, S";
                return std::nullopt;
            }
            break;
        }
        case 2: {
            const auto bits = Number(field);
            if (!bits || *bits < 4 || *bits > 8) {
                error = "data bits '" + std::string(field) + "' are not 4 to 8";
                return std::nullopt;
            }
            settings.DataBits = static_cast<int>(*bits);
            break;
        }
        default:
            // The stop bits must match the text exactly, so "1.0" or "2.0" is refused.
            if (field == "1")
                settings.StopBits = TStopBits::One;
            else if (field == "1.5")
                settings.StopBits = TStopBits::OneAndHalf;
            else if (field == "2")
                settings.StopBits = TStopBits::Two;
            else {
                error = "stop bits '" + std::string(field) + "' are not 1, 1.5 or 2";
                return std::nullopt;
            }
            break;
        }
    }
    // Reached only when there is a colon, so a parsed result with a colon always carries a
    // non-empty device.
    settings.Device = std::string(Trim(text.substr(0, colon), Blanks));
    if (settings.Device.empty()) {
        error = "no device name before the colon";
        return std::nullopt;
    }
    return settings;
}

std::optional<TPortLine> PortLineOf(std::string_view text, const TPortLine& start, std::string& error) {
    const auto settings = ParsePortSettings(text, error);
    if (!settings)
        return std::nullopt;
    TPortLine line = start;
    // Device is empty only when the string had no colon, and then the start's device is kept.
    if (!settings->Device.empty())
        line.Device = settings->Device;
    line.BaudRate = settings->BaudRate.value_or(line.BaudRate);
    line.Parity = settings->Parity.value_or(line.Parity);
    line.DataBits = settings->DataBits.value_or(line.DataBits);
    line.StopBits = settings->StopBits.value_or(line.StopBits);
    return line;
}

std::optional<int> ComNumberOf(std::string_view name) {
    // Needs at least one character after "COM", so "COM" alone is nothing. "COM0" and "COM-1" fail
    // the range check below.
    if (name.size() <= 3 || (name[0] != 'C' && name[0] != 'c') || (name[1] != 'O' && name[1] != 'o') ||
        (name[2] != 'M' && name[2] != 'm'))
        return std::nullopt;
    const auto number = Number(name.substr(3));
    if (!number || *number < 1 || *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

std::string DevicePathOf(std::string_view name) {
    // "COM3" gives "/dev/ttyS2", because the numbering shifts down by one. "com1" works as well.
    if (const auto number = ComNumberOf(name))
        return "/dev/ttyS" + std::to_string(*number - 1);
    return std::string(name);
}

std::string PortDeviceOf(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    return std::string(Trim(colon == std::string_view::npos ? text : text.substr(0, colon), Blanks));
}

std::optional<std::int32_t> PortSpeedOf(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::string_view rest = text.substr(colon + 1);
    // "COM1: 115200 ,N" gives 115200 after trimming. "COM1:" or "COM1:x" gives nothing, as does a
    // value above the int32 range.
    const auto number = Number(Trim(rest.substr(0, rest.find(',')), Blanks));
    if (!number || *number <= 0 || *number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*number);
}

std::string PortSettingsFor(std::string_view device, std::int32_t speed) {
    // PortSettingsFor("COM2", 19200) gives "COM2:19200,N,8,1".
    return std::string(device) + ':' + std::to_string(speed) + ",N,8,1";
}

} // namespace zelvo
