// Display orders of internal lines and virtual ports by their numbers.
#include <algorithm>
#include <span>
#include <string>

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
    static_assert(N <= 256, "a line index fits the key's lowest byte");
    order.fill(0);
    // The line's own index in the lowest byte (below every symbol) makes keys unique, so equal
    // numbers keep line order and a plain sort of the keys is stable: the result never depends
    // on the sort's whims. Lines mostly stand in order already (factory numbers do), and then
    // there is nothing to sort.
    std::array<std::uint64_t, N> keys{};
    for (std::size_t i = 0; i < count; ++i)
        keys[i] = SortKey(data.Record(numbers, i), i) | i;
    const auto used = std::span(keys).first(count);
    if (!std::ranges::is_sorted(used))
        std::ranges::sort(used);
    for (std::size_t i = 0; i < count; ++i)
        order[i] = static_cast<std::uint8_t>(keys[i] & 0xFF);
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
