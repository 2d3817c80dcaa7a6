/*
 * Reads the port-type field of the line's record and maps it through PortClassOf.
 */
#include "editors/internal/PortClass.h"

#include "config/fields/InternalLineFields.h"

namespace zelvo {

TPortClass PortClassOfLine(const TData& data, std::size_t line) {
    return PortClassOf(static_cast<std::uint8_t>(ReadNumber(data, {InternalLineNumber::PortType, line})));
}

} // namespace zelvo
