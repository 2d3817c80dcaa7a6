#pragma once

#include <cstdint>

#include "config/Bytes.h"

namespace zelvo {

// Returns the byte position of a zero-terminated name in a pool of names (the route names),
// adding the name at the first free place when it is not there yet. 255 when the name is
// empty or there is no room; nothing is written then.
std::uint8_t FindOrAddName(Bytes pool, ConstBytes name);
// The bytes of the name at a position of the pool, without its terminating zero; empty for a
// position beyond the pool.
ConstBytes NameAt(ConstBytes pool, std::size_t at);

} // namespace zelvo
