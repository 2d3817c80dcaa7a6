/*
 * Names internal and virtual lines. The overloads that take a code read the stored number text and
 * fall back to the port when it is empty; the overloads that take text apply that fallback to a
 * number that may not be stored yet.
 */
#include "editors/internal/LineLabel.h"

#include "config/TData.h"
#include "config/fields/InternalLineFields.h"
#include "config/fields/VirtualLineFields.h"
#include "text/Cp1250.h"

namespace zelvo {

std::string LineLabel(const TData& data, std::uint8_t line) {
    // Codes beyond the table name no line either; they must not be read as one.
    if (line >= MaxInternalLines)
        return "---";
    return LineLabel(ReadText(data, {InternalLineNumber::Number, line}), line);
}

std::string LineLabel(std::string_view number, std::size_t port) {
    // Internal ports are 0-based, so port 0 without a number shows as "P1".
    if (number.empty())
        return "P" + std::to_string(port + 1);
    return std::string(number);
}

std::string LineName(const TData& data, std::uint8_t line) {
    // An image without the internal-line table gives an empty name instead of a read.
    if (line >= MaxInternalLines || !data.Has(TTableId::InternalLines))
        return {};
    return Cp1250ToUtf8(ReadText(data, {InternalLine::Name, line}));
}

std::string VirtualLineLabel(const TData& data, std::size_t port) {
    // Virtual ports are 1-based. The stored record is port - 1, while "V" takes the port
    // unchanged, so port 1 without a number is "V1".
    if (port < 1 || port > VirtualPortCount)
        return "---";
    return VirtualLineLabel(ReadText(data, {VirtualPortNumber::Number, port - 1}), port);
}

std::string VirtualLineLabel(std::string_view number, std::size_t port) {
    if (number.empty())
        return "V" + std::to_string(port);
    return std::string(number);
}

} // namespace zelvo
