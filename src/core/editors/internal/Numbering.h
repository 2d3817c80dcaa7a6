// Numbering a run of lines from a start value: the n-th line of the run gets the prefix and
// then start + n in decimal, optionally passing over every value divisible by 10 (numbers
// ending in 0 would start a group of ten that the plan keeps apart).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zelvo {

struct TNumberingRun {
    std::string Start;  // as typed: a non-negative decimal value
    std::string Prefix; // put in front of every number
    bool SkipTens = false;
    std::size_t Count = 0; // lines in the run
};

enum class TNumberingResult {
    Numbers, // the run's numbers are ready
    NoStart, // the start is not a value: nothing is numbered
    TooLong, // some number would not fit the field: nothing is numbered
};

struct TNumberingPlan {
    TNumberingResult Result = TNumberingResult::NoStart;
    std::vector<std::string> Numbers;
};

// A number longer than width symbols would be cut when stored and so repeat another; such a
// run is refused as a whole.
TNumberingPlan PlanNumbering(const TNumberingRun& run, std::size_t width);

} // namespace zelvo
