// The port settings string: device name, a colon, then baud rate, parity letter, data bits
// and stop bits separated by commas ("COM2:19200,N,8,1"). The string splits at its last
// colon, so device paths that hold colons themselves work too.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelvo {

enum class TParity : std::uint8_t { None, Odd, Even, Mark, Space };
enum class TStopBits : std::uint8_t { One, OneAndHalf, Two };

// The rates a port can be set to; any other rate in a settings string leaves the rate as it was.
inline constexpr std::array<std::int32_t, 15> PortBaudRates = {110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                                                               19200, 38400, 56000, 57600, 115200, 128000, 256000};

// What a settings string sets; fields left empty keep their current value.
struct TPortSettings {
    std::string Device;
    std::optional<std::int32_t> BaudRate;
    std::optional<TParity> Parity;
    std::optional<int> DataBits; // 4 to 8
    std::optional<TStopBits> StopBits;
};

// A port's whole line: the device and how the line runs.
struct TPortLine {
    std::string Device;
    std::int32_t BaudRate = 9600;
    TParity Parity = TParity::None;
    int DataBits = 8;
    TStopBits StopBits = TStopBits::One;
    bool operator==(const TPortLine&) const = default;
};

// The line of the link's serial port before its settings string is applied: the first serial
// port at 57600 baud, no parity, 8 data bits, 1 stop bit. A string without a colon keeps all of
// it, and a rate no port takes keeps its rate.
inline const TPortLine LinkPortStart{"Com1", 57600, TParity::None, 8, TStopBits::One};

// Reads a settings string. A string without a colon sets nothing. Nothing (and a reason in
// error) when the part after the colon cannot be read: a field that is not a number, a parity
// letter other than N, O, E, M and S, data bits outside 4..8, stop bits other than 1, 1.5, 2,
// an empty field, more than four fields, or no device name before the colon.
std::optional<TPortSettings> ParsePortSettings(std::string_view text, std::string& error);

// The line a settings string gives applied onto start: what the string sets replaces the
// start's values, the rest stay. Nothing (and the reason in error) when it cannot be read.
std::optional<TPortLine> PortLineOf(std::string_view text, const TPortLine& start, std::string& error);

// The device to open for a port name: "COMn" is the n-th serial port of the system
// ("/dev/ttyS" + (n - 1)); any other name is a device path used as given.
std::string DevicePathOf(std::string_view name);

// n of a port name "COMn" (any letter case, n from 1); nothing for any other name.
std::optional<int> ComNumberOf(std::string_view name);

// The device name of a settings string: what stands before its last colon, without blanks
// around it; the whole string when it has no colon.
std::string PortDeviceOf(std::string_view text);

// The baud rate a settings string names: the number between its last colon and the first
// comma after it, whether or not a port can be set to it; nothing when that is no number.
std::optional<std::int32_t> PortSpeedOf(std::string_view text);

// The settings string of a device at a speed, no parity, 8 data bits and 1 stop bit.
std::string PortSettingsFor(std::string_view device, std::int32_t speed);

} // namespace zelvo
