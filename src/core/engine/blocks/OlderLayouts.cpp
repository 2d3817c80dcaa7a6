/*
 * Checks whether an image can be written in an exchange's older layouts, names the reason when it
 * cannot, and counts the routes that lost their names when such a layout was read in.
 * CheckOlderLayouts runs its checks in a fixed order and returns the first misfit it finds.
 * MisfitText turns that misfit into a text id.
 */
#include "engine/blocks/OlderLayouts.h"

#include <algorithm>

#include "config/NamePool.h"
#include "config/ShortDialConversion.h"
#include "config/Symbols.h"
#include "config/TData.h"
#include "config/Version.h"

namespace zelvo {

// Effective versions at or below CurrentDialLayoutsAboveEffective use the older dial and route
// layouts.
bool UsesOlderDialLayouts(std::uint16_t effectiveVersion) {
    return effectiveVersion <= CurrentDialLayoutsAboveEffective;
}

namespace {

// Each dial-analysis record starts with its own length byte, and a zero length byte ends the
// table. The prefix length is that byte minus 3, so a length of 17 gives 14 symbols and fits,
// while 18 or any length below 3 sets prefixTooLong.
std::size_t DialRecordCount(const TData& data, bool& prefixTooLong) {
    const auto table = data.Table(TTableId::DialAnalysis);
    std::size_t count = 0;
    std::size_t at = 0;
    while (at < table.size() && table[at] != 0) {
        if (table[at] < 3 || table[at] - 3u > OlderLayout::DialPrefix)
            prefixTooLong = true;
        at += std::max<std::size_t>(table[at], 1);
        ++count;
    }
    return count;
}

bool RouteInUse(ConstBytes route) {
    // A route untouched since the factory values: no days, no window, no bundle, no digits.
    static constexpr std::uint8_t Factory[6] = {0, 0, 0, 0xFF, 0, 0xFF};
    // A route counts as in use as soon as any of its bytes differs from the factory values.
    return !std::equal(route.begin(), route.end(), std::begin(Factory));
}

} // namespace

TOlderLayoutMisfit CheckOlderLayouts(const TData& data, std::uint16_t exchangeVersion) {
    if (exchangeVersion < OlderLayoutsBelow)
        return TOlderLayoutMisfit::OlderThan170;
    if (exchangeVersion < FourSymbolNumbersFrom) {
        // Byte 3 of an internal line record is its fourth symbol; a nonzero one cannot travel in
        // the three-symbol form.
        for (std::size_t n = 0; n < data.InternalLineCount(); ++n)
            if (data.Record(TTableId::InternalLineNumbers, n)[3] != 0)
                return TOlderLayoutMisfit::FourSymbolNumbers;
    }
    if (EffectiveVersionOf(exchangeVersion) < OlderShortDialBelow && !FitsOlderShortDial(data))
        return TOlderLayoutMisfit::ShortDialTooLong;
    if (!UsesOlderDialLayouts(EffectiveVersionOf(exchangeVersion)))
        return TOlderLayoutMisfit::None;
    bool prefixTooLong = false;
    if (DialRecordCount(data, prefixTooLong) > OlderLayout::DialEntries || prefixTooLong)
        return TOlderLayoutMisfit::TooManyDialRecords;
    // Routes from index RouteEntries up to 75 have no place among the older layout's 32 entries.
    for (std::size_t r = OlderLayout::RouteEntries; r < 76; ++r)
        if (RouteInUse(data.Record(TTableId::Routes, r)))
            return TOlderLayoutMisfit::RoutesBeyondOlder;
    const auto names = data.Table(TTableId::RouteNames);
    for (std::size_t r = 0; r < OlderLayout::RouteEntries; ++r) {
        // Byte 5 of a route is its position in the name pool.
        const std::uint8_t at = data.Record(TTableId::Routes, r)[5];
        // Sent as it stands, such a route would lose its name without a word.
        if (at != OlderLayout::NoRouteName && at >= names.size())
            return TOlderLayoutMisfit::RouteNameLost;
        if (NameAt(names, at).size() > OlderLayout::RouteNameSymbols)
            return TOlderLayoutMisfit::RouteNameTooLong;
    }
    return TOlderLayoutMisfit::None;
}

// Returns 0 for None, so a caller can tell that there is no text to show.
int MisfitText(TOlderLayoutMisfit misfit) {
    switch (misfit) {
    case TOlderLayoutMisfit::TooManyDialRecords:
        return 2048;
    case TOlderLayoutMisfit::RoutesBeyondOlder:
        return 2049;
    case TOlderLayoutMisfit::RouteNameTooLong:
        return 9745;
    case TOlderLayoutMisfit::RouteNameLost:
        return 9746;
    case TOlderLayoutMisfit::FourSymbolNumbers:
        return 2051;
    case TOlderLayoutMisfit::OlderThan170:
        return 2052;
    case TOlderLayoutMisfit::ShortDialTooLong:
        return 9748;
    case TOlderLayoutMisfit::None:
        break;
    }
    return 0;
}

std::size_t LostRouteNames(const TData& data) {
    // In the current layouts the position is the exchange's own byte and marks nothing.
    if (!UsesOlderDialLayouts(data.EffectiveVersion()))
        return 0;
    const auto routes = data.Table(TTableId::Routes);
    std::size_t lost = 0;
    // Steps through byte 5 of every route record and adds one for each route whose position is
    // LostRouteName.
    for (std::size_t at = 5; at < routes.size(); at += TableRow(TTableId::Routes).RecordSize)
        lost += routes[at] == OlderLayout::LostRouteName;
    return lost;
}

} // namespace zelvo
