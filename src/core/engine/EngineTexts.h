// Every text the transfer engine and its blocks ask for, so that the language files can be
// checked to hold each of them in every language.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "text/TTextKey.h"

namespace zelvo {

// The module types an exchange reports in its slots, including the bare kinds that the
// conversion of older capacity headers produces.
std::span<const std::uint8_t> KnownModuleTypes();
// The text id of a module type's display name.
constexpr int ModuleTypeText(std::uint8_t type) {
    return 5000 + 10 * (type >> 4) + (type & 0x0F);
}

// Sorted, each key once.
std::vector<TTextKey> EngineTexts();

} // namespace zelvo
