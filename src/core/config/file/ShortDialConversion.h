#pragma once

namespace zelvo {

class TData;

// Software before effective 2.08 kept short-dial entries as (name, 0xFF, number, 0xFF), the
// name within 16 bytes and the number within the next 64. Converts every referenced entry,
// in place, to (name length + 1, name, number length + 1, number). A reference whose entry
// lacks either end mark, or would run past the pool, becomes empty (0xFFFF).
void ConvertOlderShortDial(TData& data);

} // namespace zelvo
