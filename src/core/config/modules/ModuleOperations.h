// Adding, removing, moving and swapping hardware modules, with every line record of the module
// and every reference to its lines following (see TModulePlan). Each returns false and leaves
// the image untouched when the operation cannot be done (a taken or empty slot, a kind full).
#pragma once

#include <cstddef>
#include <cstdint>

#include "config/TData.h"

namespace zelvo::modules {

// A new module of type into an empty slot, with default records (internal lines get numbers
// only when they are the image's first).
bool InsertModule(TData& data, std::size_t slot, std::uint8_t type);
// Takes the module out of its slot; its lines are dropped and references to them cleared.
bool RemoveModule(TData& data, std::size_t slot);
// Moves the module, with its lines, from an occupied slot to an empty one.
bool MoveModule(TData& data, std::size_t from, std::size_t to);
// Exchanges two occupied slots' modules, each keeping its lines.
bool SwapModules(TData& data, std::size_t a, std::size_t b);
// Exchanges the lines of two modules of one kind (module kind 0x00 to 0x50) in place, given by
// their first positions within the kind, with all their columns and references.
bool SwapLines(TData& data, std::uint8_t moduleKind, std::size_t a, std::size_t b);

} // namespace zelvo::modules
