#include "link/TTcpAnswer.h"

#include <cstddef>

namespace zelvo {

void TTcpAnswer::Append(ConstBytes bytes) {
    if (bytes.empty())
        return;
    Bytes.insert(Bytes.end(), bytes.begin(), bytes.end());
    Fresh = true;
    Quiet = 0;
}

void TTcpAnswer::Tick() {
    // A tick during which bytes came does not count: the bytes may have come just before it.
    if (Bytes.empty() || Fresh)
        Quiet = 0;
    else
        ++Quiet;
    Fresh = false;
}

bool TTcpAnswer::TakeAnswer(const TAnswerExpectation& expected, std::vector<std::uint8_t>& answer) {
    if (!expected.Pending) {
        Clear(); // nothing asked for it: late bytes of an answer given up on
        return false;
    }
    if (Bytes.empty())
        return false;
    const bool fixed = Bytes.front() == 0 && expected.Length > 0;
    if (fixed && Bytes.size() < expected.Length)
        return false; // the rest is still on its way
    if (fixed && !expected.AtLeast) {
        const auto end = Bytes.begin() + static_cast<std::ptrdiff_t>(expected.Length);
        answer.assign(Bytes.begin(), end);
        Bytes.erase(Bytes.begin(), end);
        return true;
    }
    if (Quiet < QuietLimit)
        return false;
    answer.swap(Bytes);
    Clear();
    return true;
}

void TTcpAnswer::Clear() {
    Bytes.clear();
    Fresh = false;
    Quiet = 0;
}

} // namespace zelvo
