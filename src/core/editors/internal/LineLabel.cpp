#include "editors/internal/LineLabel.h"

#include "config/TData.h"
#include "editors/internal/InternalLineFields.h"
#include "text/Cp1250.h"

namespace zelvo {

std::string LineLabel(const TData& data, std::uint8_t line) {
    // Codes beyond the table name no line either; they must not be read as one.
    if (line >= MaxInternalLines)
        return "---";
    const std::string number = ReadText(data, {InternalLineNumber::Number, line});
    return number.empty() ? "P" + std::to_string(line + 1) : number;
}

std::string LineName(const TData& data, std::uint8_t line) {
    if (line >= MaxInternalLines || !data.Has(TTableId::InternalLines))
        return {};
    return Cp1250ToUtf8(ReadText(data, {InternalLine::Name, line}));
}

} // namespace zelvo
