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
// A key holds the four symbols high byte first with zeros after the last one (no symbol is
// zero, so a prefix sorts first); an empty number's key is 0xFF and its index, and no symbol
// is 0xFF. One integer per line keeps the sort cheap: it runs on every factory reset.
std::uint64_t SortKey(ConstBytes number, std::size_t index) {
    std::uint64_t key = 0;
    std::size_t length = 0;
    for (; length < 4 && length < number.size(); ++length) {
        const char symbol = SymbolOfCode(number[length]);
        if (symbol == 0)
            break;
        key |= std::uint64_t{static_cast<unsigned char>(symbol)} << (8 * (4 - length));
    }
    if (length == 0)
        key = std::uint64_t{0xFF} << 32 | std::uint64_t{static_cast<std::uint8_t>(index)} << 24;
    return key;
}

template <std::size_t N>
void SortByNumbers(std::array<std::uint8_t, N>& order, std::size_t count, const TData& data, TTableId numbers) {
    order.fill(0);
    std::array<std::uint64_t, N> keys{};
    std::vector<std::uint8_t> indexes(count);
    for (std::size_t i = 0; i < count; ++i) {
        keys[i] = SortKey(data.Record(numbers, i), i);
        indexes[i] = static_cast<std::uint8_t>(i);
    }
    // Equal numbers keep line order, so the result never depends on the sort's whims. Lines
    // mostly stand in order already (factory numbers do), and then there is nothing to sort.
    const auto byKey = [&](std::uint8_t a, std::uint8_t b) { return keys[a] < keys[b]; };
    if (!std::ranges::is_sorted(indexes, byKey))
        std::ranges::stable_sort(indexes, byKey);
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
