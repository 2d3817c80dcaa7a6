// The fields of the global settings (one record of 231 bytes) that more than one part of the
// program reads or writes: the file format, the password check, the factory values, the
// older layouts and the exchange model all name them from here.
#pragma once

#include <algorithm>
#include <array>

#include "config/TField.h"

namespace zelvo {

inline constexpr std::size_t PasswordWidth = 4; // symbols of a password

namespace GlobalSetting {
constexpr TField Byte(std::size_t offset, std::uint8_t mask = 0xFF) {
    return TField::Byte(TTableId::GlobalSettings, offset, mask);
}
constexpr TField Seconds(std::size_t offset, int factory) {
    return Byte(offset).InRange(1, 255).Factory(factory);
}
// Shown in milliseconds, stored in units of 100 ms.
constexpr TField Tenths(std::size_t offset, int factoryMs) {
    return Byte(offset).InRange(100, 25500, 100).Factory(factoryMs);
}
// DTMF timing shown in milliseconds, stored as (ms - 20) / 10 in a nibble.
constexpr TField DtmfTiming(std::uint8_t nibble, int factoryMs) {
    return Byte(51, nibble).InRange(20, 170, 10, 20).Factory(factoryMs);
}

// Both passwords are the factory code until the customer chooses their own.
inline constexpr TField SupervisorPassword =
    TField::Symbols(TTableId::GlobalSettings, 89, PasswordWidth).Factory("4629");
inline constexpr TField UserPassword = TField::Symbols(TTableId::GlobalSettings, 93, PasswordWidth).Factory("4629");

// The internal lines' settings common to every line.
inline constexpr TField FirstDigitTime = Seconds(20, 14);
inline constexpr TField NextDigitTime = Seconds(21, 14);
inline constexpr TField FaultLoopTime = Seconds(22, 14);
inline constexpr TField MisdialGuard = Tenths(23, 500);
inline constexpr TField DoorLockTime = Tenths(24, 3500);
inline constexpr TField SupervisorModeTime = Seconds(25, 60);
inline constexpr TField TickingAfterConnection = Seconds(26, 10);
inline constexpr TField ReturnToTransferrer = Seconds(27, 60);
inline constexpr TField ReturnToOperator = Seconds(28, 30);
inline constexpr TField TransferEnd = Seconds(29, 60);
inline constexpr TField HeldTrunkChime = Tenths(30, 5000);
inline constexpr TField HoldLimit = TField::Be16(TTableId::GlobalSettings, 31).InRange(1, 32767).Factory(300);
inline constexpr TField WakeUpRingTime = Seconds(33, 60);
inline constexpr TField RingBackTime = Seconds(46, 20);
// The digits that stand for "#" and "*" when dialling by pulses (symbol codes).
inline constexpr TField PulseHashDigit = Byte(48).Factory(7);
inline constexpr TField PulseStarDigit = Byte(49).Factory(9);
inline constexpr TField VoiceMailDtmf = DtmfTiming(0x0F, 100);
inline constexpr TField DisaDtmf = DtmfTiming(0xF0, 70);
inline constexpr TField QueueDelay = Tenths(196, 1500);
// The price of one tariff unit, in hundredths of the currency unit; credits are kept in units.
inline constexpr TField TariffUnitPrice = TField::Be16(TTableId::GlobalSettings, 55);
} // namespace GlobalSetting

// The fields above, for the factory values and the compile-time checks.
inline constexpr std::array GlobalSettingFieldList = {
    GlobalSetting::SupervisorPassword,  GlobalSetting::UserPassword,       GlobalSetting::FirstDigitTime,
    GlobalSetting::NextDigitTime,       GlobalSetting::FaultLoopTime,      GlobalSetting::MisdialGuard,
    GlobalSetting::DoorLockTime,        GlobalSetting::SupervisorModeTime, GlobalSetting::TickingAfterConnection,
    GlobalSetting::ReturnToTransferrer, GlobalSetting::ReturnToOperator,   GlobalSetting::TransferEnd,
    GlobalSetting::HeldTrunkChime,      GlobalSetting::HoldLimit,          GlobalSetting::WakeUpRingTime,
    GlobalSetting::RingBackTime,        GlobalSetting::PulseHashDigit,     GlobalSetting::PulseStarDigit,
    GlobalSetting::VoiceMailDtmf,       GlobalSetting::DisaDtmf,           GlobalSetting::QueueDelay};
static_assert(std::ranges::all_of(GlobalSettingFieldList, FitsItsRecord));
static_assert(std::ranges::all_of(GlobalSettingFieldList, FactoryInRange));

} // namespace zelvo
