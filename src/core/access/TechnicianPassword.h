#pragma once

#include <string>
#include <string_view>

namespace zelvo {

// How a technician's password is kept in the settings file: each byte (Windows-1250), taken
// as a signed 8-bit value, as two uppercase hexadecimal digits, or as the eight digits of
// its sign-extended 32-bit value from 128 on ("abc" -> "616263", 225 -> "FFFFFFE1"). It is a
// transcription, not a protection: it is compared, never decoded.
std::string EncodeTechnicianPassword(std::string_view windows1250);

inline constexpr std::size_t TechnicianPasswordMaxLength = 15;

} // namespace zelvo
