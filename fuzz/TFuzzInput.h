// Reads a fuzzer's input front to back as the script of a run. Past its end every read gives
// nothing (bytes read as the fallback, spans empty), so a script may stop anywhere.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "config/Bytes.h"

namespace zelvo::fuzz {

class TFuzzInput {
public:
    TFuzzInput(const std::uint8_t* bytes, std::size_t size) : Rest(bytes, size) {}

    bool Empty() const { return Rest.empty(); }
    std::size_t Size() const { return Rest.size(); }

    std::uint8_t Byte(std::uint8_t fallback = 0) {
        if (Rest.empty())
            return fallback;
        const std::uint8_t byte = Rest.front();
        Rest = Rest.subspan(1);
        return byte;
    }
    std::uint16_t Le16() {
        const std::uint8_t low = Byte();
        return static_cast<std::uint16_t>(low | (Byte() << 8));
    }
    // Up to count bytes, fewer when the input ends first.
    ConstBytes Take(std::size_t count) {
        const ConstBytes taken = Rest.first(std::min(count, Rest.size()));
        Rest = Rest.subspan(taken.size());
        return taken;
    }

private:
    ConstBytes Rest;
};

} // namespace zelvo::fuzz
