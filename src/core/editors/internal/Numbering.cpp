#include "editors/internal/Numbering.h"

#include <charconv>
#include <optional>

namespace zelvo {

namespace {

std::optional<unsigned long long> StartValue(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    unsigned long long value = 0;
    // Digits only: no sign, no base prefix; a value too large for the type is no value.
    const auto [at, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || at != end || *begin < '0' || *begin > '9')
        return std::nullopt;
    return value;
}

} // namespace

TNumberingPlan PlanNumbering(const TNumberingRun& run, std::size_t width) {
    TNumberingPlan plan;
    const auto start = StartValue(run.Start);
    if (!start)
        return plan;
    unsigned long long extra = 0;
    for (std::size_t n = 0; n < run.Count; ++n) {
        // Two values divisible by 10 never follow each other, so one step always suffices.
        if (run.SkipTens && (*start + n + extra) % 10 == 0)
            ++extra;
        std::string number = run.Prefix + std::to_string(*start + n + extra);
        if (number.size() > width) {
            plan.Numbers.clear();
            plan.Result = TNumberingResult::TooLong;
            return plan;
        }
        plan.Numbers.push_back(std::move(number));
    }
    plan.Result = TNumberingResult::Numbers;
    return plan;
}

} // namespace zelvo
