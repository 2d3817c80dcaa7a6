#include "config/NamePool.h"

#include <algorithm>

namespace zelvo {

ConstBytes NameAt(ConstBytes pool, std::size_t at) {
    if (at >= pool.size())
        return {};
    const auto name = pool.subspan(at);
    return name.first(static_cast<std::size_t>(std::find(name.begin(), name.end(), 0) - name.begin()));
}

std::uint8_t FindOrAddName(Bytes pool, ConstBytes name) {
    const std::size_t length = static_cast<std::size_t>(std::find(name.begin(), name.end(), 0) - name.begin());
    if (length == 0 || length + 1 > pool.size() || pool.size() > 255)
        return 255;
    // A place must hold the name and its terminating zero inside the pool.
    const std::size_t lastStart = pool.size() - 1 - length;
    const auto nameBytes = name.first(length);
    // A match must end where a name ends, so "AB" is not found inside "ABC"; tails
    // ("BC" in "ABC") do match, which lets names share bytes.
    for (std::size_t at = 0; at <= lastStart; ++at)
        if (std::equal(nameBytes.begin(), nameBytes.end(), pool.begin() + at) && pool[at + length] == 0)
            return static_cast<std::uint8_t>(at);
    for (std::size_t at = 0; at <= lastStart; ++at) {
        const bool startsFree = pool[at] == 0 && (at == 0 || pool[at - 1] == 0);
        if (!startsFree)
            continue;
        const auto place = pool.subspan(at, length + 1);
        if (std::all_of(place.begin(), place.end(), [](std::uint8_t b) { return b == 0; })) {
            std::copy(nameBytes.begin(), nameBytes.end(), pool.begin() + at);
            return static_cast<std::uint8_t>(at);
        }
    }
    return 255;
}

} // namespace zelvo
