#include "link/TTcpAnswer.h"

namespace zelvo {

void TTcpAnswer::Append(ConstBytes bytes) {
    Bytes.insert(Bytes.end(), bytes.begin(), bytes.end());
    Fresh = Fresh || !bytes.empty();
}

bool TTcpAnswer::Complete(std::size_t expected) const {
    return !Bytes.empty() && (expected == 0 || Bytes.size() >= expected);
}

bool TTcpAnswer::QuietSinceLastTick() {
    const bool quiet = !Bytes.empty() && !Fresh;
    Fresh = false;
    return quiet;
}

void TTcpAnswer::TakeInto(std::vector<std::uint8_t>& answer) {
    answer.swap(Bytes);
    Clear();
}

void TTcpAnswer::Clear() {
    Bytes.clear();
    Fresh = false;
}

} // namespace zelvo
