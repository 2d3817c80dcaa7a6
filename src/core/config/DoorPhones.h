// Which internal lines are door phones: those a group names as its door phone 1 or 2. A
// door-phone line has its own meaning of one service flag.
#pragma once

#include <cstddef>

namespace zelvo {

class TData;

bool IsDoorPhoneLine(const TData& data, std::size_t line);

} // namespace zelvo
