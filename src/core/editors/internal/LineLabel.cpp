#include "editors/internal/LineLabel.h"

#include "config/TData.h"
#include "editors/internal/InternalLineFields.h"
#include "text/Cp1250.h"

namespace zelvo {

std::string LineLabel(const TData& data, std::uint8_t line) {
    // Codes beyond the table name no line either; they must not be read as one.
    if (line >= MaxInternalLines)
        return "---";
    std::string label = ReadText(data, {InternalLineNumber::Number, line});
    if (label.empty())
        label.assign(1, 'P').append(std::to_string(line + 1));
    return label;
}

std::string LineName(const TData& data, std::uint8_t line) {
    if (line >= MaxInternalLines || !data.Has(TTableId::InternalLines))
        return {};
    return Cp1250ToUtf8(ReadText(data, {InternalLine::Name, line}));
}

} // namespace zelvo
