// Factory values: the contents of every configuration table in a new exchange.
#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "config/Symbols.h"
#include "config/TData.h"
#include "config/fields/GlobalSettingsFields.h"

namespace zelvo {

namespace {

// Writes the values to consecutive bytes from at; only the low byte of each value is kept.
void Put(Bytes table, std::size_t at, std::initializer_list<int> values) {
    for (int v : values)
        table[at++] = static_cast<std::uint8_t>(v);
}

// Copies the codes TextToCodes returns for the given width, starting at byte at.
void PutSymbols(Bytes table, std::size_t at, std::string_view text, std::size_t width) {
    std::ranges::copy(TextToCodes(text, width), table.begin() + static_cast<std::ptrdiff_t>(at));
}

// The 120 service codes in the order of the numbering table; "" leaves a code empty.
constexpr std::array<std::string_view, 120> FactoryServiceNumbers = {
    "0",    "#71",  "81",   "82",   "83",   "84",   "85",   "86",   "87",   "88",   "89",   "9",    "#21",  "#22",
    "#28",  "10",   "20",   "30",   "40",   "50",   "60",   "",     "",     "",     "#20",  "#26",  "#27",  "",
    "#72",  "#6",   "#57",  "#58",  "#75",  "#79",  "#74",  "80",   "80#",  "#11",  "#12",  "#13",  "#14",  "#10",
    "#15",  "#16",  "#77",  "#78",  "#0",   "#51",  "#50",  "#A",   "#*",   "#24",  "#25",  "#23",  "#3",   "#3",
    "#9",   "",     "*",    "*",    "#0",   "#5",   "#4",   "#3",   "#0",   "#9",   "",     "",     "#73",  "#21",
    "#4",   "#8",   "#1",   "#881", "#880", "#882", "#884", "#886", "#888", "#883", "#885", "#887", "#889", "#83",
    "#84",  "#85",  "#82",  "#81",  "#801", "#800", "#92",  "#91",  "#901", "#900", "#930", "#931", "#980", "#97",
    "#991", "#990", "#998", "",     "",     "",     "#70",  "#96",  "#989", "#988", "",     "*",    "",     "#94",
    "#95",  "#20",  "A",    "##",   "#521", "#520", "",     "",
};

// The bytes no field names; the named ones take their field's factory value.
void FactoryGlobalSettings(TData& data) {
    // Fixed bytes are written first, then the field list, then more fixed bytes; where a field
    // covers a byte that is also written here, the later write wins.
    auto g = data.Table(TTableId::GlobalSettings);
    g[9] = 20;
    g[11] = 1;
    Put(g, 12, {10, 60, 100, 10, 12, 8, 80, 10});
    Put(g, 34, {51, 14, 10, 10, 60, 20, 50, 10});
    // A 16-bit value spanning bytes 42 and 43.
    SetBe16(g, 42, 300);
    Put(g, 44, {60, 5});
    g[50] = 0xFF;
    Put(g, 52, {176, 2, 0xFF});
    SetBe16(g, 55, 290);
    Put(g, 57, {1, 1, 1, 5, 8, 5, 5, 7, 6, 7, 40, 9, 40, 16, 23, 17, 36, 18, 37, 18, 38, 18});
    for (const TField& field : GlobalSettingFieldList)
        WriteFactoryValue(data, {field});
    constexpr std::string_view text = "LOLUH-NKPZY beiifardwm!";
    // The 23 characters fill bytes 163 to 185; byte 186 is zero only because SetFactoryValues
    // cleared the table first.
    std::ranges::copy(text, g.begin() + 163); // with its terminating zero at 186
    g[195] = 1;
    g[197] = 0xFF;
    g[198] = 20;
    SetBe16(g, 201, 300);
    SetBe16(g, 203, 900);
    // Seventeen values, covering bytes 205 to 221.
    Put(g, 205, {2, 4, 3, 6, 7, 8, 10, 12, 11, 1, 13, 0, 6, 13, 176, 34, 35});
    g[222] = 14;
    g[226] = 19;
    g[230] = 176;
}

// Tables that describe the exchange rather than its configuration keep their contents.
constexpr std::array KeptTables = {
    TTableId::CapacityHeader,   TTableId::ExchangeIdentity,  TTableId::ExchangeTypeInfo,
    TTableId::ExchangeInfo,     TTableId::HardwareSlots,     TTableId::ExchangeHardwareSlots,
    TTableId::PortStatus,       TTableId::GsmModuleStatus,   TTableId::InternalLinePorts,
    TTableId::SystemPhonePorts, TTableId::ExternalLinePorts,
};

} // namespace

// Restores factory contents. It clears every table not in KeptTables, writes fixed values, and
// then sets the line records and rebuilds the display orders. keepCounts limits the line inits to
// the counts in the kept CapacityHeader; otherwise they cover full capacity.
void TData::SetFactoryValues(bool keepCounts) {
    // Every table is then of one piece again, whatever a broken read had left.
    IncompleteFrom = -1;
    // A Light image returns here with every table untouched; only IncompleteFrom has been reset.
    if (ImageVariant == TImageVariant::Light)
        return;
    for (const TTableRow& row : TableCatalogue)
        if (std::ranges::find(KeptTables, row.Id) == KeptTables.end())
            if (const Bytes table = Table(row.Id); !table.empty())
                std::memset(table.data(), 0, table.size()); // in one piece: it runs on every read
    // This buffer is outside the table catalogue, so it is cleared separately.
    OlderPhoneExtras.fill(0);

    FactoryGlobalSettings(*this);

    Put(Table(TTableId::DialAnalysis), 0, {4, 0xFF, 0, 0});
    // Only the first 76 route records get bytes 3 and 5 set to 0xFF; the rest stay zero.
    for (std::size_t r = 0; r < 76; ++r) {
        auto route = Record(TTableId::Routes, r);
        route[3] = route[5] = 0xFF;
    }
    PutSymbols(Table(TTableId::AuthorisationTable1), 0, "90", 5);
    PutSymbols(Table(TTableId::AuthorisationTable1), 5, "00", 5);
    std::size_t at = 0;
    // Five numbers of five codes each, back to back at offsets 0, 5, 10, 15 and 20.
    for (std::string_view number : {"150", "155", "158", "156", "112"}) {
        PutSymbols(Table(TTableId::EmergencyNumbers), at, number, 5);
        at += 5;
    }
    // Only the first two group records are set; bytes 2 to 10 get 0xFF.
    for (std::size_t g = 0; g < 2; ++g) {
        auto group = Record(TTableId::GroupSwitchTimes, g);
        std::fill(group.begin() + 2, group.begin() + 11, 0xFF);
        group[11] = 16;
        group[71] = group[72] = group[75] = group[76] = 10;
        group[79] = group[80] = group[81] = 0xFF;
    }
    Put(Table(TTableId::DdiRingingNumbers), 396, {9, 8, 7, 6});
    auto targets = Table(TTableId::DdiRingingTargets);
    std::ranges::fill(targets, 0xFF);
    // Every target byte is 0xFF except 198 and 199.
    targets[198] = targets[199] = 1;
    for (std::size_t s = 0; s < FactoryServiceNumbers.size(); ++s)
        PutSymbols(Table(TTableId::ServiceNumbering), 4 * s, FactoryServiceNumbers[s], 4);
    std::ranges::fill(Table(TTableId::CommonSpeedDialIndex), 0xFF);

    for (std::size_t t = 0; t < 100; ++t)
        SetRingingStart(t, 0xFFFF);
    // After every start is set to 0xFFFF, only tables 0 and 1 get a start of their own.
    SetRingingStart(0, 0);
    SetRingingStart(1, 4);
    Put(Table(TTableId::RingingTables), 0, {1, 0, 6, 0, 9, 0, 0, 0, 20, 0, 6, 0, 9, 0, 0, 0});

    // Bundle 1 starts with every trunk the header counts, running on into the next bundles.
    auto bundles = Table(TTableId::Bundles);
    // Positions with no member keep 0xFF. addTrunk stops at the table's size, so members beyond it
    // are dropped.
    std::ranges::fill(bundles, 0xFF);
    std::size_t member = 0;
    auto addTrunk = [&](std::size_t code) {
        if (member < bundles.size())
            bundles[member++] = static_cast<std::uint8_t>(code);
    };
    // The trunk order here is ISDN, external, GSM, E&M, which differs from the system telephone
    // keys, where GSM comes before external.
    for (std::size_t c = 0; c < IsdnChannelCount(); c += 2)
        addTrunk(0xE0 + c);
    for (std::size_t e = 0; e < ExternalLineCount(); ++e)
        addTrunk(0x80 + e);
    for (std::size_t g = 0; g < GsmLineCount(); ++g)
        addTrunk(0xA0 + g);
    for (std::size_t m = 0; m < EmLineCount(); ++m)
        addTrunk(0xC0 + m);

    auto departments = Table(TTableId::Departments);
    std::ranges::fill(departments, 0xFF);
    // Department entry n holds line n for every counted internal line; the remaining entries stay
    // 0xFF.
    for (std::size_t n = 0; n < InternalLineCount(); ++n)
        departments[n] = static_cast<std::uint8_t>(n);

    for (std::size_t v = 0; v < VirtualPortCount; ++v) {
        auto line = Record(TTableId::VirtualLines, v);
        // Bytes 4, 5, 9 and 10 of each virtual line are set to 0xFF; all other bytes stay zero.
        line[4] = line[5] = 0xFF;
        SetBe16(line, 9, 0xFFFF);
    }

    // The line records get their defaults, for the full capacity or the header's counts.
    InitInternalLines(keepCounts ? InternalLineCount() : MaxInternalLines, 0, true);
    InitExternalLines(keepCounts ? ExternalLineCount() : MaxExternalLines, 0);
    InitEmLines(keepCounts ? EmLineCount() : MaxEmLines, 0);
    InitGsmLines(keepCounts ? GsmLineCount() : MaxGsmLines, 0);
    InitIsdnLines(keepCounts ? IsdnChannelCount() : MaxIsdnChannels, 0);
    InitSystemPhones(keepCounts ? SystemPhoneCount() : MaxSystemPhones, 0);
    // Every system telephone's 32 short-dial references start empty, used or not.
    for (std::size_t p = 0; p < MaxSystemPhones; ++p)
        std::fill_n(Record(TTableId::SystemPhones, p).begin(), 64, 0xFF);

    // Sorting comes last because the display order depends on the numbers InitInternalLines has
    // just written.
    SortInternalLines();
    SortVirtualPorts();
}

} // namespace zelvo
