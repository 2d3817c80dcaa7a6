/*
 * Builds, for each table, the layout that the comparison reads a record by. A layout holds the
 * record size, a role for every byte taken from RoleRuns, and the named fields that start at each
 * byte, taken from NamedFields. All layouts are made together on the first call to RecordLayout.
 * They are kept in a function-local static array indexed by table id.
 */
#include "compare/RecordLayout.h"

#include <array>

#include "editors/PageTopics.h"

namespace zelvo {

namespace {

// One run of bytes, First through Last inclusive, in one table's record that share a role. Bytes
// covered by no run stay Plain.
struct TRoleRun {
    TTableId Table;
    std::size_t First;
    std::size_t Last;
    TByteRole Role;
};

// clang-format off
constexpr TRoleRun RoleRuns[] = {
    {TTableId::GlobalSettings,       50,  50,  TByteRole::LineReference},
    {TTableId::ModemSettings,        6,   6,   TByteRole::LineReference},
    // The dates of the last user and supervisor change: the exchange stamps its own.
    {TTableId::ModemSettings,        7,   14,  TByteRole::Skipped},
    {TTableId::GroupSwitchTimes,     0,   5,   TByteRole::LineReference},
    {TTableId::InternalLines,        41,  41,  TByteRole::PortCode},
    {TTableId::InternalLines,        42,  43,  TByteRole::LineReference},
    {TTableId::InternalLineServices, 4,   7,   TByteRole::LineReference},
    {TTableId::SystemPhones,         64,  119, TByteRole::PortCode},
    {TTableId::SystemPhones,         120, 120, TByteRole::LineReference},
    {TTableId::Bundles,              0,   23,  TByteRole::PortCode},
    // The internal lines' columns are compared under each internal line.
    {TTableId::ExternalLineAccess,   1,   7,   TByteRole::Skipped},
    {TTableId::ExternalLineAccess,   10,  121, TByteRole::Skipped},
    {TTableId::EmLineExtras,         1,   7,   TByteRole::Skipped},
    {TTableId::GsmLineExtras,        1,   7,   TByteRole::Skipped},
    {TTableId::IsdnLineAccess,       1,   56,  TByteRole::Skipped},
    {TTableId::IsdnLineAccess,       59,  170, TByteRole::Skipped},
};
// clang-format on

int TableEditorTopic(TTableId table) {
    // The three internal-line tables are edited on one page. Any other table gets -1, meaning no
    // page fits the table as a whole.
    switch (table) {
    case TTableId::InternalLineNumbers:
    case TTableId::InternalLineDdi:
    case TTableId::InternalLines:
        return Topic::InternalLines;
    case TTableId::InternalLineServices:
        return Topic::InternalLineServicesAll;
    default:
        return -1;
    }
}

TRecordLayout MakeLayout(TTableId table) {
    const TTableRow& row = TableRow(table);
    TRecordLayout layout;
    // A RecordSize of 0 marks a table without records. Its whole Size is then compared as a single
    // record.
    layout.Size = row.RecordSize != 0 ? row.RecordSize : row.Size;
    layout.Roles.assign(layout.Size, TByteRole::Plain);
    layout.FieldsAt.resize(layout.Size);
    layout.EditorTopic = TableEditorTopic(table);
    // Where runs overlap, the later run in RoleRuns wins. Every run's Last must lie below Size,
    // because Roles is indexed unchecked.
    for (const TRoleRun& run : RoleRuns)
        if (run.Table == table)
            for (std::size_t i = run.First; i <= run.Last; ++i)
                layout.Roles[i] = run.Role;
    // Several fields may start at one byte, for example bit fields of the same byte; they keep
    // NamedFields' order. CompareRecord treats the first one as the whole field when it is wider
    // than a byte.
    for (const TNamedField& named : NamedFields())
        if (named.Field.Table == table)
            layout.FieldsAt[named.Field.Offset].push_back(&named);
    return layout;
}

std::array<TRecordLayout, TableCount> MakeLayouts() {
    std::array<TRecordLayout, TableCount> layouts;
    // Relies on the table ids running from 0 to TableCount - 1.
    for (std::size_t i = 0; i < TableCount; ++i)
        layouts[i] = MakeLayout(static_cast<TTableId>(i));
    return layouts;
}

} // namespace

const TRecordLayout& RecordLayout(TTableId table) {
    // The static is initialised once, on the first call, and the language guarantees that even
    // when calls come from several threads.
    static const std::array<TRecordLayout, TableCount> layouts = MakeLayouts();
    return layouts[static_cast<std::size_t>(table)];
}

} // namespace zelvo
