// The fields of the global settings (one record of 231 bytes) that more than one part of the
// program reads or writes: the file format, the password check, the factory values, the
// older layouts and the exchange model all name them from here.
#pragma once

#include "config/TField.h"

namespace zelvo {

inline constexpr std::size_t PasswordWidth = 4; // symbols of a password

namespace GlobalSetting {
inline constexpr TField SupervisorPassword = TField::Symbols(TTableId::GlobalSettings, 89, PasswordWidth);
inline constexpr TField UserPassword = TField::Symbols(TTableId::GlobalSettings, 93, PasswordWidth);
} // namespace GlobalSetting

static_assert(FitsItsRecord(GlobalSetting::SupervisorPassword) && FitsItsRecord(GlobalSetting::UserPassword));

} // namespace zelvo
