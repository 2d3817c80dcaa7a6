// The configuration image as data: one row per table with its size, record layout, the
// capacity-header count that tells how many records are in use, the block that carries it
// and the lowest exchange version from which that block travels.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "config/Version.h"

namespace zelvo {

// Each value indexes TableCatalogue directly, so a new table needs its enumerator and its
// catalogue row at the same position; CatalogueIsInOrder checks this when the code is compiled.
enum class TTableId : std::uint8_t {
    CapacityHeader,
    ExchangeIdentity,
    ExchangeTypeInfo,
    GlobalSettings,
    ModemSettings,
    ExchangeInfo,
    PortStatus,
    InternalLineNumbers,
    InternalLineDdi,
    InternalLines,
    InternalLineServices,
    InternalLinePorts,
    HardwareSlots,
    ExchangeHardwareSlots,
    ExternalLines,
    ExternalLineAccess,
    ExternalLinePorts,
    SystemPhones,
    SystemPhonePorts,
    EmLines,
    EmLineExtras,
    GsmLines,
    GsmLineExtras,
    GsmModules,
    IsdnLines,
    IsdnLineAccess,
    VirtualPortNumbers,
    VirtualLines,
    DialAnalysis,
    Routes,
    RouteNames,
    AuthorisationTable1,
    AuthorisationTable2,
    AuthorisationTable3,
    AuthorisationTable4,
    AuthorisationTable5,
    AuthorisationTable6,
    EmergencyNumbers,
    GroupSwitchTimes,
    ServiceNumbering,
    CommonSpeedDialIndex,
    CommonSpeedDialFlags,
    SpeedDialPool,
    Bundles,
    Departments,
    RingingIndex,
    RingingTables,
    DdiRingingNumbers,
    DdiRingingTargets,
    GsmModuleStatus,
    // Not a table: its value is the number of tables and sizes the catalogue array.
    Count
};

// Here 50. A missing trailing row would be zero-filled, with Id CapacityHeader, and would fail the
// order check.
inline constexpr std::size_t TableCount = static_cast<std::size_t>(TTableId::Count);

// Which capacity-header count tells how many records of a per-line table are in use.
enum class TCountSource : std::uint8_t {
    // No capacity-header count applies; both the single-record GlobalSettings and the per-port
    // PortStatus use it.
    None,
    InternalLines, // byte 2
    SystemPhones,  // byte 3
    ExternalLines, // byte 4
    EmLines,       // byte 5, low nibble
    GsmLines,      // byte 5, high nibble
    // Two channels make one line: a header byte of 12 channels gives 6 lines in use, which is
    // MaxIsdnLines.
    IsdnLines,     // byte 6 / 2 (byte 6 counts channels)
};

// A block travels when the exchange's version word is at least From; with Effective the
// effective version is compared instead, and with Above it must be strictly greater.
struct TVersionLimit {
    // A BCD version word such as 0x0170 for 1.70. The default 0 with Above false lets every
    // version pass, since an unsigned word is never below 0.
    std::uint16_t From = 0;
    // Compares EffectiveVersionOf the exchange's word, so words from 0x0180 to 0x01FF are raised
    // by 0x80 before the test.
    bool Effective = false;
    // Makes the bound exclusive: with From 0x0210 the exchange must be past 2.10, as the
    // RouteNames row asks.
    bool Above = false;
};

// One row of the catalogue. For the per-line tables Size is RecordSize times the line maximum,
// e.g. InternalLines 45 * 56 = 2520 and SystemPhones 127 * 30 = 3810.
struct TTableRow {
    TTableId Id;
    const char* Name;
    std::size_t Size;
    // With 0, FitsItsRecord checks a field against the whole Size instead, as for GlobalSettings
    // (231 bytes) or SpeedDialPool (15576 bytes).
    std::size_t RecordSize; // 0 for tables without fixed records
    // Tables indexed by the same kind of line share its source, e.g. InternalLines,
    // InternalLineServices, InternalLinePorts and InternalLineNumbers all name InternalLines.
    TCountSource Count;
    // The block number on the wire. Five rows hold -1 (ExchangeIdentity and the four port and
    // exchange-slot tables), and each of them leaves Moved at its default.
    int BlockId; // -1: the table never travels
    // Tested with VersionAllows. Most rows that set a limit use 0x0160 or 0x0170; block 108 uses
    // 0x0175, the same word as TypeCheckFrom.
    TVersionLimit Moved;
    // True for nine rows: the capacity header, the exchange identity, type and info, the global
    // and modem settings, port status, the internal numbers and the GSM module status.
    bool InLightImage;
};

// These maxima size the per-line tables in the catalogue below, e.g. ExternalLines 33 * 24 = 792
// bytes and EmLines 32 * 12 = 384.
inline constexpr std::size_t MaxInternalLines = 56;
inline constexpr std::size_t MaxSystemPhones = 30;
inline constexpr std::size_t MaxExternalLines = 24;
inline constexpr std::size_t MaxEmLines = 12;
inline constexpr std::size_t MaxGsmLines = 6;
inline constexpr std::size_t MaxIsdnChannels = 12;
// Six lines, so IsdnLines and IsdnLineAccess hold six records each (1158 = 193 * 6, 1026 = 171 *
// 6).
inline constexpr std::size_t MaxIsdnLines = MaxIsdnChannels / 2;
// These size tables of four-byte records: HardwareSlots 36 * 4 = 144 and VirtualPortNumbers 199 *
// 4 = 796.
inline constexpr std::size_t SlotCount = 36;
inline constexpr std::size_t VirtualPortCount = 199;
// Its catalogue row takes six of these records, one per GSM line up to MaxGsmLines, 84 bytes in
// all.
inline constexpr std::size_t GsmModuleStatusRecord = 14; // state byte and a name of up to 12 bytes with its zero

// clang-format off
inline constexpr std::array<TTableRow, TableCount> TableCatalogue = {{
    {TTableId::CapacityHeader,        "CapacityHeader",        7,     0,   TCountSource::None,          100, {},                     true},
    {TTableId::ExchangeIdentity,      "ExchangeIdentity",      7,     0,   TCountSource::None,          -1,  {},                     true},
    {TTableId::ExchangeTypeInfo,      "ExchangeTypeInfo",      16,    0,   TCountSource::None,          108, {0x0175},               true},
    {TTableId::GlobalSettings,        "GlobalSettings",        231,   0,   TCountSource::None,          0,   {},                     true},
    {TTableId::ModemSettings,         "ModemSettings",         95,    0,   TCountSource::None,          38,  {0x0170},               true},
    {TTableId::ExchangeInfo,          "ExchangeInfo",          251,   0,   TCountSource::None,          39,  {0x0170},               true},
    {TTableId::PortStatus,            "PortStatus",            224,   4,   TCountSource::None,          22,  {},                     true},
    {TTableId::InternalLineNumbers,   "InternalLineNumbers",   224,   4,   TCountSource::InternalLines, 14,  {},                     true},
    {TTableId::InternalLineDdi,       "InternalLineDdi",       224,   4,   TCountSource::InternalLines, 33,  {0x0160},               false},
    {TTableId::InternalLines,         "InternalLines",         2520,  45,  TCountSource::InternalLines, 15,  {},                     false},
    {TTableId::InternalLineServices,  "InternalLineServices",  2632,  47,  TCountSource::InternalLines, 16,  {},                     false},
    {TTableId::InternalLinePorts,     "InternalLinePorts",     224,   4,   TCountSource::InternalLines, -1,  {},                     false},
    {TTableId::HardwareSlots,         "HardwareSlots",         144,   4,   TCountSource::None,          40,  {0x0170},               false},
    {TTableId::ExchangeHardwareSlots, "ExchangeHardwareSlots", 144,   4,   TCountSource::None,          -1,  {},                     false},
    {TTableId::ExternalLines,         "ExternalLines",         792,   33,  TCountSource::ExternalLines, 19,  {},                     false},
    {TTableId::ExternalLineAccess,    "ExternalLineAccess",    2928,  122, TCountSource::ExternalLines, 20,  {},                     false},
    {TTableId::ExternalLinePorts,     "ExternalLinePorts",     96,    4,   TCountSource::ExternalLines, -1,  {},                     false},
    {TTableId::SystemPhones,          "SystemPhones",          3810,  127, TCountSource::SystemPhones,  26,  {},                     false},
    {TTableId::SystemPhonePorts,      "SystemPhonePorts",      120,   4,   TCountSource::SystemPhones,  -1,  {},                     false},
    {TTableId::EmLines,               "EmLines",               384,   32,  TCountSource::EmLines,       27,  {0x0160},               false},
    {TTableId::EmLineExtras,          "EmLineExtras",          96,    8,   TCountSource::EmLines,       34,  {0x0160},               false},
    {TTableId::GsmLines,              "GsmLines",              198,   33,  TCountSource::GsmLines,      28,  {0x0160},               false},
    {TTableId::GsmLineExtras,         "GsmLineExtras",         48,    8,   TCountSource::GsmLines,      35,  {0x0160},               false},
    {TTableId::GsmModules,            "GsmModules",            576,   96,  TCountSource::GsmLines,      49,  {},                     false},
    {TTableId::IsdnLines,             "IsdnLines",             1158,  193, TCountSource::IsdnLines,     29,  {0x0160},               false},
    {TTableId::IsdnLineAccess,        "IsdnLineAccess",        1026,  171, TCountSource::IsdnLines,     30,  {0x0160},               false},
    {TTableId::VirtualPortNumbers,    "VirtualPortNumbers",    796,   4,   TCountSource::None,          45,  {},                     false},
    {TTableId::VirtualLines,          "VirtualLines",          2189,  11,  TCountSource::None,          46,  {},                     false},
    {TTableId::DialAnalysis,          "DialAnalysis",          1500,  0,   TCountSource::None,          43,  {},                     false},
    {TTableId::Routes,                "Routes",                456,   6,   TCountSource::None,          44,  {},                     false},
    {TTableId::RouteNames,            "RouteNames",            254,   0,   TCountSource::None,          3,   {0x0210, true, true},   false},
    {TTableId::AuthorisationTable1,   "AuthorisationTable1",   80,    5,   TCountSource::None,          4,   {},                     false},
    {TTableId::AuthorisationTable2,   "AuthorisationTable2",   80,    5,   TCountSource::None,          5,   {},                     false},
    {TTableId::AuthorisationTable3,   "AuthorisationTable3",   160,   10,  TCountSource::None,          6,   {},                     false},
    {TTableId::AuthorisationTable4,   "AuthorisationTable4",   160,   10,  TCountSource::None,          7,   {},                     false},
    {TTableId::AuthorisationTable5,   "AuthorisationTable5",   160,   10,  TCountSource::None,          8,   {},                     false},
    {TTableId::AuthorisationTable6,   "AuthorisationTable6",   160,   10,  TCountSource::None,          9,   {},                     false},
    {TTableId::EmergencyNumbers,      "EmergencyNumbers",      40,    5,   TCountSource::None,          10,  {},                     false},
    {TTableId::GroupSwitchTimes,      "GroupSwitchTimes",      164,   82,  TCountSource::None,          11,  {},                     false},
    {TTableId::ServiceNumbering,      "ServiceNumbering",      480,   4,   TCountSource::None,          21,  {},                     false},
    {TTableId::CommonSpeedDialIndex,  "CommonSpeedDialIndex",  400,   2,   TCountSource::None,          13,  {},                     false},
    {TTableId::CommonSpeedDialFlags,  "CommonSpeedDialFlags",  200,   1,   TCountSource::None,          23,  {},                     false},
    {TTableId::SpeedDialPool,         "SpeedDialPool",         15576, 0,   TCountSource::None,          24,  {},                     false},
    {TTableId::Bundles,               "Bundles",               384,   24,  TCountSource::None,          31,  {0x0160},               false},
    {TTableId::Departments,           "Departments",           448,   56,  TCountSource::None,          32,  {0x0160},               false},
    {TTableId::RingingIndex,          "RingingIndex",          200,   2,   TCountSource::None,          36,  {0x0160},               false},
    {TTableId::RingingTables,         "RingingTables",         2000,  2,   TCountSource::None,          37,  {0x0170},               false},
    {TTableId::DdiRingingNumbers,     "DdiRingingNumbers",     400,   200, TCountSource::None,          41,  {0x0160},               false},
    {TTableId::DdiRingingTargets,     "DdiRingingTargets",     200,   0,   TCountSource::None,          42,  {0x0160},               false},
    {TTableId::GsmModuleStatus,       "GsmModuleStatus",       6 * GsmModuleStatusRecord, GsmModuleStatusRecord, TCountSource::GsmLines, 121, {}, true},
}};
// clang-format on

constexpr const TTableRow& TableRow(TTableId id) {
    // Indexing by the enumerator's value is correct only because the rows follow TTableId's order,
    // which the static_assert below checks.
    return TableCatalogue[static_cast<std::size_t>(id)];
}

// Each row's Id must equal its position. A swapped or missing row makes this false and stops the
// build.
constexpr bool CatalogueIsInOrder() {
    for (std::size_t i = 0; i < TableCount; ++i)
        if (static_cast<std::size_t>(TableCatalogue[i].Id) != i)
            return false;
    return true;
}
static_assert(CatalogueIsInOrder(), "catalogue rows must follow the order of TTableId");

// Whether a table's version limit lets its block travel for a layout version.
constexpr bool VersionAllows(const TVersionLimit& limit, std::uint16_t version) {
    // Under Effective a 1.90 exchange compares as 2.10. Words outside 0x0180 to 0x01FF pass
    // through unchanged.
    const std::uint16_t compared = limit.Effective ? EffectiveVersionOf(version) : version;
    // For RouteNames (From 0x0210, Effective and Above), 1.91 (effective 2.11) passes, while 1.90
    // (effective 2.10) and 2.10 itself fail.
    return limit.Above ? compared > limit.From : compared >= limit.From;
}

// Only the first 1000 bytes (entries 0 to 499) of the ringing tables travel and are saved,
// so the image never places ringing entries beyond them.
inline constexpr std::size_t RingingTablesCarried = 1000;

} // namespace zelvo
