// Prints what comparing two whole configurations costs: 56 internal lines and every slot
// taken, once between two exchanges whose every table differs (thousands of rows) and once
// between a configuration and itself (no rows).
#include <chrono>
#include <cstdio>

#include "compare/CompareImages.h"
#include "config/TData.h"
#include "model/ModelImage.h"

using namespace zelvo;
using Clock = std::chrono::steady_clock;

namespace {

sim::TExchangeSetup FullExchange(std::uint32_t seed) {
    return {.InternalLines = 56,
            .SystemPhones = 10,
            .ExternalLines = 4,
            .EmLines = 2,
            .GsmLines = 2,
            .IsdnChannels = 4,
            .SpeedDialParts = 30,
            .Seed = seed};
}

void Measure(const char* what, const TData& a, const TData& b) {
    constexpr int runs = 200;
    std::size_t rows = 0;
    const auto start = Clock::now();
    for (int i = 0; i < runs; ++i)
        rows = CompareImages(a, b).size();
    const double perRun = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / runs;
    std::printf("compare, %-28s %8.3f ms  (%zu rows)\n", what, perRun, rows);
}

} // namespace

int main() {
    TData a(TImageVariant::Full);
    TData b(TImageVariant::Full);
    if (!sim::ReadModelImage(sim::TExchangeModel(FullExchange(1)), a) ||
        !sim::ReadModelImage(sim::TExchangeModel(FullExchange(2)), b)) {
        std::fputs("the model could not be read\n", stderr);
        return 1;
    }
    Measure("every table different:", a, b);
    Measure("the same configuration:", a, a);
    return 0;
}
