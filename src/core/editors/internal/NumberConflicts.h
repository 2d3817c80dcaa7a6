// The numbering plan must let the exchange tell every dialled number apart as the digits
// arrive: a number that is the beginning of another (or equal to it) can never be reached
// whole. Pages mark such numbers; they never refuse them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo {

class TData;

// One is a prefix of the other, or they are equal; an empty number collides with nothing.
bool NumbersCollide(std::string_view a, std::string_view b);

// For each number, whether it collides with another of the list or with one of the
// reserved codes.
std::vector<bool> FindConflicts(std::span<const std::string> numbers, std::span<const std::string> reserved = {});

// The 120 service codes as text, the empty ones included.
std::vector<std::string> ServiceCodeTexts(const TData& data);

} // namespace zelvo
