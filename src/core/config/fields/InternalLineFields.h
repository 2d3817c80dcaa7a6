// The fields of the per-line records of internal lines, for every page that edits them, with
// the value a new line gets. Internal line n is record n of each table; a page binds a control
// to {field, n}. Bytes a field does not name start at zero.
#pragma once

#include <algorithm>
#include <array>

#include "config/TField.h"

namespace zelvo {

inline constexpr std::size_t LineNumberWidth = 4; // symbols of an internal number or a DDI suffix
inline constexpr std::size_t LineNameWidth = 14;  // bytes of a line name

// InternalLines: 45 bytes per line.
namespace InternalLine {
constexpr TField Byte(std::size_t offset, std::uint8_t mask = 0xFF) {
    return TField::Byte(TTableId::InternalLines, offset, mask);
}
inline constexpr TField MaxFlash = Byte(0).Factory(15); // units of 10 ms
inline constexpr TField MinFlash = Byte(1).Factory(4);  // units of 10 ms
inline constexpr TField Name = TField::Name(TTableId::InternalLines, 2, LineNameWidth).Factory(" Beze jmena");
// Bits 0..5 open the authorisation tables A..F, bits 6 and 7 two further permissions.
inline constexpr TField DayClass = Byte(16).Factory(1);
inline constexpr TField NightClass = Byte(17).Factory(1);
inline constexpr TField PrivateClass = Byte(18).Factory(2);
// Bits 0..3 are the masks 1..4; the exchange expects bits 4..7 to be 0, so the whole byte is
// written.
inline constexpr TField DialAnalysisMasks = Byte(19).Factory(0xFF);
inline constexpr TField DirectBundles = Byte(20).Factory(0xFF); // bit i: bundle i + 1
inline constexpr TField Priority = Byte(21).Factory(0xFF);
inline constexpr TField PublicBundle = Byte(22).Factory(0);     // 0..15 = bundle 1..16, 255 none
inline constexpr TField MainGroup = Byte(23).Factory(0);        // 0 group 1, 1 group 2
inline constexpr TField PickupDepartment = Byte(24).Factory(0); // 0..7 = department 1..8, 255 none
inline constexpr TField RedirectionTime = Byte(25).Factory(20); // seconds
inline constexpr TField IdleTime = Byte(26).Factory(10);        // seconds
inline constexpr TField IntrusionLevel = Byte(27, 0x0F).InRange(0, 15).Factory(0);
inline constexpr TField CallingLevel = Byte(27, 0xF0).InRange(0, 15).Factory(0);
inline constexpr TField ServicePermissions1 = Byte(28).Factory(0xFF);
inline constexpr TField ServicePermissions2 = Byte(29).Factory(0xFF);
inline constexpr TField ServicePermissions3 = Byte(30).Factory(0xFF);
inline constexpr TField ServicePermissions4 = Byte(31).Factory(0xFF);
inline constexpr TField ServicePermissions5 = Byte(32).Factory(0xFF);
inline constexpr TField ServicePermissions6 = Byte(33).Factory(0xFF);
inline constexpr TField ServicePermissions7 = Byte(34).Factory(0xFF);
inline constexpr TField ServiceActivation1 = Byte(35).Factory(0xFF);
inline constexpr TField ServicePermissions8 = Byte(36).Factory(3);
inline constexpr TField ServiceActivation2 = Byte(37).Factory(0);
inline constexpr TField PulseDialling = TField::Bit(TTableId::InternalLines, 37, 0x04);
// Only the low nibble means something, but the exchange takes the whole byte.
inline constexpr TField DepartmentLevel = Byte(38).InRange(0, 15).Factory(0);
inline constexpr TField Switch = Byte(39).Factory(0xFF); // 0 switch 1, 1 switch 2, 255 none
inline constexpr TField SwitchAction = Byte(40).InRange(0, 3).Factory(0);
inline constexpr TField PriorityTrunk = Byte(41).Factory(0xFF);   // a PortCode of an external kind, 255 none
inline constexpr TField SelectiveParty1 = Byte(42).Factory(0xFF); // PartyCode
inline constexpr TField SelectiveParty2 = Byte(43).Factory(0xFF); // PartyCode
inline constexpr TField BusinessMsn = Byte(44, 0x07).InRange(0, 7).Factory(0); // MSN1..MSN8
inline constexpr TField BusinessAppendDdi = TField::Bit(TTableId::InternalLines, 44, 0x08);
inline constexpr TField PrivateMsn = Byte(44, 0x70).InRange(0, 7).Factory(0);
inline constexpr TField PrivateAppendDdi = TField::Bit(TTableId::InternalLines, 44, 0x80);
} // namespace InternalLine

// InternalLineServices: 47 bytes per line.
namespace InternalLineService {
constexpr TField Byte(std::size_t offset, std::uint8_t mask = 0xFF) {
    return TField::Byte(TTableId::InternalLineServices, offset, mask);
}
inline constexpr TField Password = TField::Symbols(TTableId::InternalLineServices, 0, 4).Factory("4629");
inline constexpr TField RedirectAlways = Byte(4).Factory(0xFF);   // PartyCode
inline constexpr TField RedirectFollowMe = Byte(5).Factory(0xFF); // PartyCode
inline constexpr TField RedirectBusy = Byte(6).Factory(0xFF);     // PartyCode
inline constexpr TField RedirectNoAnswer = Byte(7).Factory(0xFF); // PartyCode
inline constexpr TField BabyCall = TField::Symbols(TTableId::InternalLineServices, 8, 16);
inline constexpr TField PublicRedirection = TField::Symbols(TTableId::InternalLineServices, 24, 16);
// Bits 1 and 4..7 of the state byte belong to the exchange and are kept as they are.
inline constexpr TField DoNotDisturb = TField::Bit(TTableId::InternalLineServices, 40, 0x01);
inline constexpr TField Lock = TField::Bit(TTableId::InternalLineServices, 40, 0x04);
inline constexpr TField Blocked = TField::Bit(TTableId::InternalLineServices, 40, 0x08);
// Wake-up times as BCD hour and minute; 0x99 means not set.
inline constexpr TField WakeUpOnceHour = TField::Bcd(TTableId::InternalLineServices, 41).InRange(0, 99).Factory(99);
inline constexpr TField WakeUpOnceMinute = TField::Bcd(TTableId::InternalLineServices, 42).InRange(0, 99).Factory(99);
inline constexpr TField WakeUpDailyHour = TField::Bcd(TTableId::InternalLineServices, 43).InRange(0, 99).Factory(99);
inline constexpr TField WakeUpDailyMinute = TField::Bcd(TTableId::InternalLineServices, 44).InRange(0, 99).Factory(99);
inline constexpr TField PrepaidCredit =
    TField::Be16(TTableId::InternalLineServices, 45).InRange(0, 0xFFFF).Factory(0xFFFF); // 0xFFFF no limit
} // namespace InternalLineService

namespace InternalLineNumber {
inline constexpr TField Number = TField::Symbols(TTableId::InternalLineNumbers, 0, LineNumberWidth);
inline constexpr TField Ddi = TField::Symbols(TTableId::InternalLineDdi, 0, LineNumberWidth);
// Derived from the hardware slots; read only.
inline constexpr TField PortType = TField::Byte(TTableId::InternalLinePorts, 2);
} // namespace InternalLineNumber

// Every field lies inside its record.
inline constexpr std::array InternalLineFieldList = {InternalLine::MaxFlash,
                                                     InternalLine::MinFlash,
                                                     InternalLine::Name,
                                                     InternalLine::DayClass,
                                                     InternalLine::NightClass,
                                                     InternalLine::PrivateClass,
                                                     InternalLine::DialAnalysisMasks,
                                                     InternalLine::DirectBundles,
                                                     InternalLine::Priority,
                                                     InternalLine::PublicBundle,
                                                     InternalLine::MainGroup,
                                                     InternalLine::PickupDepartment,
                                                     InternalLine::RedirectionTime,
                                                     InternalLine::IdleTime,
                                                     InternalLine::IntrusionLevel,
                                                     InternalLine::CallingLevel,
                                                     InternalLine::ServicePermissions1,
                                                     InternalLine::ServicePermissions2,
                                                     InternalLine::ServicePermissions3,
                                                     InternalLine::ServicePermissions4,
                                                     InternalLine::ServicePermissions5,
                                                     InternalLine::ServicePermissions6,
                                                     InternalLine::ServicePermissions7,
                                                     InternalLine::ServiceActivation1,
                                                     InternalLine::ServicePermissions8,
                                                     InternalLine::ServiceActivation2,
                                                     InternalLine::PulseDialling,
                                                     InternalLine::DepartmentLevel,
                                                     InternalLine::Switch,
                                                     InternalLine::SwitchAction,
                                                     InternalLine::PriorityTrunk,
                                                     InternalLine::SelectiveParty1,
                                                     InternalLine::SelectiveParty2,
                                                     InternalLine::BusinessMsn,
                                                     InternalLine::BusinessAppendDdi,
                                                     InternalLine::PrivateMsn,
                                                     InternalLine::PrivateAppendDdi,
                                                     InternalLineService::Password,
                                                     InternalLineService::RedirectAlways,
                                                     InternalLineService::RedirectFollowMe,
                                                     InternalLineService::RedirectBusy,
                                                     InternalLineService::RedirectNoAnswer,
                                                     InternalLineService::BabyCall,
                                                     InternalLineService::PublicRedirection,
                                                     InternalLineService::DoNotDisturb,
                                                     InternalLineService::Lock,
                                                     InternalLineService::Blocked,
                                                     InternalLineService::WakeUpOnceHour,
                                                     InternalLineService::WakeUpOnceMinute,
                                                     InternalLineService::WakeUpDailyHour,
                                                     InternalLineService::WakeUpDailyMinute,
                                                     InternalLineService::PrepaidCredit,
                                                     InternalLineNumber::Number,
                                                     InternalLineNumber::Ddi,
                                                     InternalLineNumber::PortType};
static_assert(std::ranges::all_of(InternalLineFieldList, FitsItsRecord));
static_assert(std::ranges::all_of(InternalLineFieldList, FactoryInRange));

} // namespace zelvo
