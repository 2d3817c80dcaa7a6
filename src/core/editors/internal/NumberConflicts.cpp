/*
 * Marks numbers that share a prefix with another number of the list or with a reserved code, such
 * as the service codes read here from their table.
 */
#include "editors/internal/NumberConflicts.h"

#include <algorithm>

#include "config/Symbols.h"
#include "config/TData.h"

namespace zelvo {

namespace {
constexpr std::size_t ServiceCodeWidth = 4;
} // namespace

bool NumbersCollide(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty())
        return false;
    // Only the first min(size) characters are compared: "12" and "123" collide, but "12" and "13"
    // do not.
    const std::size_t common = std::min(a.size(), b.size());
    return a.substr(0, common) == b.substr(0, common);
}

std::vector<bool> FindConflicts(std::span<const std::string> numbers, std::span<const std::string> reserved) {
    std::vector<bool> conflicts(numbers.size(), false);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Scanning stops at the first collision. Only the same index is skipped, so two equal
        // entries still mark each other.
        for (std::size_t j = 0; j < numbers.size() && !conflicts[i]; ++j)
            conflicts[i] = j != i && NumbersCollide(numbers[i], numbers[j]);
        for (std::size_t k = 0; k < reserved.size() && !conflicts[i]; ++k)
            conflicts[i] = NumbersCollide(numbers[i], reserved[k]);
    }
    return conflicts;
}

std::vector<std::string> ServiceCodeTexts(const TData& data) {
    std::vector<std::string> codes;
    const auto table = data.Table(TTableId::ServiceNumbering);
    // Each code takes four symbols, and a trailing remainder shorter than that is not read.
    for (std::size_t at = 0; at + ServiceCodeWidth <= table.size(); at += ServiceCodeWidth)
        codes.push_back(CodesToText(table.subspan(at, ServiceCodeWidth), ServiceCodeWidth));
    return codes;
}

} // namespace zelvo
