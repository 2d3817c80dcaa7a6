// The values of zelvo-cli's link options: an address with its port, a serial device with its
// line settings, and numbers within a range.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelvo::cli {

// The line settings of a serial device named without them.
inline constexpr std::string_view DefaultSerialSettings = "19200,N,8,1";

// A whole decimal number from minimum to maximum; nullopt for anything else.
std::optional<long> NumberIn(std::string_view text, long minimum, long maximum);

// "host:port", "[v6 address]:port" or "v6:address:port": the port follows the last colon.
bool HostAndPort(std::string_view text, std::string& host, std::uint16_t& port);

// "DEVICE" or "DEVICE:BAUD,P,D,S" as the port settings "DEVICE:BAUD,P,D,S". False with the
// reason in error, which names the option as option.
bool SerialSetting(std::string_view option, std::string_view text, std::string& settings, std::string& error);

} // namespace zelvo::cli
