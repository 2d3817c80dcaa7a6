// How the comparison reads one record of a table: which bytes name an internal line (by its
// index, or as a port code) and are compared by the line they name, which bytes belong to
// another comparison (the internal lines' columns in the other kinds' records, the change
// dates an exchange stamps itself), and the named fields that start at each byte.
#pragma once

#include <cstdint>
#include <vector>

#include "compare/FieldNames.h"
#include "config/TableCatalogue.h"

namespace zelvo {

enum class TByteRole : std::uint8_t { Plain, LineReference, PortCode, Skipped };

struct TRecordLayout {
    std::size_t Size = 0; // one record; the whole table for tables without records
    std::vector<TByteRole> Roles;
    std::vector<std::vector<const TNamedField*>> FieldsAt; // the fields that start at each byte
    int EditorTopic = -1;
};

const TRecordLayout& RecordLayout(TTableId table);

} // namespace zelvo
