// Display orders of internal lines and virtual ports by their numbers.
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "config/Symbols.h"
#include "config/TData.h"

namespace zelvo {

namespace {

// Numbers compare as byte strings, the shorter first when it is a prefix of the other, so
// "100" < "11" < "2". An empty number sorts after every number, among the empties by index.
std::string SortKey(ConstBytes number, std::size_t index) {
    std::string key = CodesToText(number, 4);
    if (key.empty())
        key = {static_cast<char>(0xFF), static_cast<char>(index)};
    return key;
}

template <std::size_t N>
void SortByNumbers(std::array<std::uint8_t, N>& order, std::size_t count, const TData& data, TTableId numbers) {
    order.fill(0);
    std::vector<std::string> keys(count);
    std::vector<std::uint8_t> indexes(count);
    for (std::size_t i = 0; i < count; ++i) {
        keys[i] = SortKey(data.Record(numbers, i), i);
        indexes[i] = static_cast<std::uint8_t>(i);
    }
    // Equal numbers keep line order, so the result never depends on the sort's whims.
    std::stable_sort(indexes.begin(), indexes.end(), [&](std::uint8_t a, std::uint8_t b) {
        const auto& ka = keys[a];
        const auto& kb = keys[b];
        return std::lexicographical_compare(ka.begin(), ka.end(), kb.begin(), kb.end(), [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
    });
    std::ranges::copy(indexes, order.begin());
}

} // namespace

void TData::SortInternalLines() {
    if (!Has(TTableId::InternalLines))
        return;
    SortByNumbers(InternalLineOrder, InternalLineCount(), *this, TTableId::InternalLineNumbers);
}

void TData::SortVirtualPorts() {
    if (!Has(TTableId::VirtualPortNumbers))
        return;
    SortByNumbers(VirtualPortOrder, VirtualPortCount, *this, TTableId::VirtualPortNumbers);
}

} // namespace zelvo
