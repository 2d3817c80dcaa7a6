/*
 * Rewrites short-dial entries in the speed-dial pool from the older end-marked layout to the
 * length-prefixed one. Entries are reached through 16-bit big-endian offsets held in the common
 * index table and in the first 64 bytes of each system telephone's record. ConvertOlderShortDial
 * walks every reference and hands each distinct offset to ConvertEntry once. References whose
 * entry fails to convert are set to 0xFFFF.
 */
#include "config/file/ShortDialConversion.h"

#include <algorithm>
#include <map>
#include <vector>

#include "config/TData.h"

namespace zelvo {

namespace {

constexpr std::uint16_t Empty = 0xFFFF;
constexpr std::size_t NameWithin = 16;
constexpr std::size_t NumberWithin = 64;

// Converts the entry at an offset; false when it is not a well-formed older entry.
bool ConvertEntry(Bytes pool, std::size_t offset) {
    if (offset >= pool.size())
        return false;
    // The name's end mark must lie within the first 16 bytes, so a name has at most 15 bytes. The
    // area is cut short near the pool's end.
    const auto nameArea = pool.subspan(offset, std::min(NameWithin, pool.size() - offset));
    const auto nameEnd = std::ranges::find(nameArea, 0xFF);
    if (nameEnd == nameArea.end())
        return false;
    const std::size_t nameLength = static_cast<std::size_t>(nameEnd - nameArea.begin());
    const std::size_t numberAt = offset + nameLength + 1;
    if (numberAt >= pool.size())
        return false;
    const auto numberArea = pool.subspan(numberAt, std::min(NumberWithin, pool.size() - numberAt));
    const auto numberEnd = std::ranges::find(numberArea, 0xFF);
    if (numberEnd == numberArea.end())
        return false;
    const std::size_t numberLength = static_cast<std::size_t>(numberEnd - numberArea.begin());

    // The entry keeps its length: two end marks become two length bytes.
    std::vector<std::uint8_t> entry;
    // Example: the bytes A B FF 1 2 FF at offset 10 give nameLength 2, numberAt 13 and
    // numberLength 2. They are rewritten as 3 A B 3 1 2, still six bytes.
    entry.push_back(static_cast<std::uint8_t>(nameLength + 1));
    entry.insert(entry.end(), nameArea.begin(), nameEnd);
    entry.push_back(static_cast<std::uint8_t>(numberLength + 1));
    entry.insert(entry.end(), numberArea.begin(), numberEnd);
    std::ranges::copy(entry, pool.begin() + static_cast<std::ptrdiff_t>(offset));
    return true;
}

} // namespace

void ConvertOlderShortDial(TData& data) {
    auto pool = data.Table(TTableId::SpeedDialPool);
    std::map<std::uint16_t, bool> converted; // offset -> well formed; each entry is converted once
    auto fix = [&](Bytes references, std::size_t at) {
        const std::uint16_t offset = GetBe16(references, at);
        if (offset == Empty)
            return;
        // Several references may share an offset, and a second conversion would read the length
        // bytes as a name. The first result is reused for every later reference to the same
        // offset.
        auto [it, fresh] = converted.try_emplace(offset, false);
        if (fresh)
            it->second = ConvertEntry(pool, offset);
        if (!it->second)
            SetBe16(references, at, Empty);
    };
    auto common = data.Table(TTableId::CommonSpeedDialIndex);
    for (std::size_t i = 0; i < common.size(); i += 2)
        fix(common, i);
    for (std::size_t p = 0; p < data.SystemPhoneCount(); ++p) {
        auto phone = data.Record(TTableId::SystemPhones, p);
        for (std::size_t i = 0; i < 64; i += 2)
            fix(phone, i);
    }
}

} // namespace zelvo
