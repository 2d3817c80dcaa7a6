#include "config/ShortDialConversion.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "config/TData.h"

namespace zelvo {

namespace {

constexpr std::uint16_t Empty = 0xFFFF;
constexpr std::uint8_t EndMark = 0xFF;
constexpr std::size_t NameWithin = 16;         // older form: the name and its end mark
constexpr std::size_t NumberWithin = 64;       // older form: the number and its end mark
constexpr std::size_t PersonalReferences = 64; // bytes at the start of a system telephone record

// Calls visit(references, at) for every 16-bit reference to an entry: the common index and
// the personal entries of the existing system telephones.
template <typename TImage, typename TVisit> void VisitReferences(TImage& data, TVisit visit) {
    auto common = data.Table(TTableId::CommonSpeedDialIndex);
    for (std::size_t i = 0; i < common.size(); i += 2)
        visit(common, i);
    for (std::size_t p = 0; p < data.SystemPhoneCount(); ++p) {
        auto phone = data.Record(TTableId::SystemPhones, p);
        for (std::size_t i = 0; i < PersonalReferences; i += 2)
            visit(phone, i);
    }
}

// The referenced offsets, each once.
std::set<std::uint16_t> ReferencedOffsets(const TData& data) {
    std::set<std::uint16_t> offsets;
    VisitReferences(data, [&](ConstBytes references, std::size_t at) {
        if (const std::uint16_t offset = GetBe16(references, at); offset != Empty)
            offsets.insert(offset);
    });
    return offsets;
}

// An entry's name and number, as they lie in the pool.
struct TEntry {
    ConstBytes Name;
    ConstBytes Number;
};

std::optional<TEntry> OlderEntryAt(ConstBytes pool, std::size_t offset) {
    if (offset >= pool.size())
        return std::nullopt;
    const auto nameArea = pool.subspan(offset, std::min(NameWithin, pool.size() - offset));
    const auto nameEnd = std::ranges::find(nameArea, EndMark);
    if (nameEnd == nameArea.end())
        return std::nullopt;
    const std::size_t nameLength = static_cast<std::size_t>(nameEnd - nameArea.begin());
    const std::size_t numberAt = offset + nameLength + 1;
    if (numberAt >= pool.size())
        return std::nullopt;
    const auto numberArea = pool.subspan(numberAt, std::min(NumberWithin, pool.size() - numberAt));
    const auto numberEnd = std::ranges::find(numberArea, EndMark);
    if (numberEnd == numberArea.end())
        return std::nullopt;
    return TEntry{nameArea.first(nameLength),
                  numberArea.first(static_cast<std::size_t>(numberEnd - numberArea.begin()))};
}

std::optional<TEntry> CurrentEntryAt(ConstBytes pool, std::size_t offset) {
    if (offset >= pool.size() || pool[offset] == 0)
        return std::nullopt;
    const std::size_t nameLength = pool[offset] - 1u;
    const std::size_t numberAt = offset + 1 + nameLength;
    if (numberAt >= pool.size() || pool[numberAt] == 0)
        return std::nullopt;
    const std::size_t numberLength = pool[numberAt] - 1u;
    if (numberAt + 1 + numberLength > pool.size())
        return std::nullopt;
    return TEntry{pool.subspan(offset + 1, nameLength), pool.subspan(numberAt + 1, numberLength)};
}

bool FitsOlderForm(const TEntry& entry) {
    auto holdsEndMark = [](ConstBytes bytes) { return std::ranges::find(bytes, EndMark) != bytes.end(); };
    return entry.Name.size() < NameWithin && entry.Number.size() < NumberWithin && !holdsEndMark(entry.Name) &&
           !holdsEndMark(entry.Number);
}

// Both forms take the same bytes: two end marks or two length bytes around the same texts.
std::vector<std::uint8_t> Serialise(const TEntry& entry, bool olderForm) {
    std::vector<std::uint8_t> bytes;
    if (!olderForm)
        bytes.push_back(static_cast<std::uint8_t>(entry.Name.size() + 1));
    bytes.insert(bytes.end(), entry.Name.begin(), entry.Name.end());
    bytes.push_back(olderForm ? EndMark : static_cast<std::uint8_t>(entry.Number.size() + 1));
    bytes.insert(bytes.end(), entry.Number.begin(), entry.Number.end());
    if (olderForm)
        bytes.push_back(EndMark);
    return bytes;
}

void Put(Bytes pool, std::size_t offset, const std::vector<std::uint8_t>& bytes) {
    std::ranges::copy(bytes, pool.begin() + static_cast<std::ptrdiff_t>(offset));
}

} // namespace

void ConvertOlderShortDial(TData& data) {
    auto pool = data.Table(TTableId::SpeedDialPool);
    std::map<std::uint16_t, bool> converted; // offset -> well formed; each entry is converted once
    VisitReferences(data, [&](Bytes references, std::size_t at) {
        const std::uint16_t offset = GetBe16(references, at);
        if (offset == Empty)
            return;
        auto [it, fresh] = converted.try_emplace(offset, false);
        if (fresh) {
            const auto entry = OlderEntryAt(pool, offset);
            it->second = entry.has_value();
            if (entry)
                Put(pool, offset, Serialise(*entry, false));
        }
        if (!it->second)
            SetBe16(references, at, Empty);
    });
}

bool FitsOlderShortDial(const TData& data) {
    const auto pool = data.Table(TTableId::SpeedDialPool);
    return std::ranges::all_of(ReferencedOffsets(data), [&](std::uint16_t offset) {
        const auto entry = CurrentEntryAt(pool, offset);
        return entry && FitsOlderForm(*entry);
    });
}

std::vector<std::uint8_t> OlderShortDialPool(const TData& data) {
    const auto table = data.Table(TTableId::SpeedDialPool);
    std::vector<std::uint8_t> pool(table.begin(), table.end());
    for (const std::uint16_t offset : ReferencedOffsets(data)) {
        // Read from the image, which stays in the current form, so converting one entry
        // never disturbs the reading of another.
        const auto entry = CurrentEntryAt(table, offset);
        if (entry && FitsOlderForm(*entry))
            Put(pool, offset, Serialise(*entry, true));
    }
    return pool;
}

} // namespace zelvo
