#include "support/TTestHost.h"

namespace zelvo::test {

std::string T(int id) {
    return "T" + std::to_string(id);
}
std::string C(int id) {
    return "C" + std::to_string(id);
}

TTestHost::TTestHost() {
    // Every id the core may ask for, in both sections.
    for (int id = 0; id < 10000; ++id) {
        Nls.SetText(id, T(id));
        Nls.SetCommonText(id, C(id));
    }
    Clock = std::chrono::system_clock::from_time_t(1'700'000'000);
}

} // namespace zelvo::test
