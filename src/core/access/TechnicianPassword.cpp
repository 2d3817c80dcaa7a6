/*
 * Writes a technician's password in the settings file's form, as the hexadecimal digits of each
 * sign-extended byte.
 */
#include "access/TechnicianPassword.h"

#include <cstdint>
#include <cstdio>

namespace zelvo {

std::string EncodeTechnicianPassword(std::string_view windows1250) {
    std::string encoded;
    for (char ch : windows1250) {
        // The cast through signed char makes bytes from 128 on negative, for example 0xE1 becomes
        // -31, which prints as "FFFFFFE1".
        const auto value = static_cast<std::int32_t>(static_cast<signed char>(ch));
        char digits[9];
        std::snprintf(digits, sizeof digits, value < 0 ? "%08X" : "%02X", static_cast<std::uint32_t>(value));
        encoded += digits;
    }
    return encoded;
}

} // namespace zelvo
