// The fields of the 199 virtual lines (virtual ports): a number in the numbering plan, and a
// small record that mirrors settings of the internal lines. Virtual port p (1..199) is record
// p - 1 of each table.
#pragma once

#include <array>

#include "config/TField.h"
#include "config/fields/InternalLineFields.h"

namespace zelvo {

namespace VirtualPortNumber {
inline constexpr TField Number = TField::Symbols(TTableId::VirtualPortNumbers, 0, LineNumberWidth);
} // namespace VirtualPortNumber

// VirtualLines: 11 bytes per port.
namespace VirtualLine {
constexpr TField Byte(std::size_t offset, std::uint8_t mask = 0xFF) {
    return TField::Byte(TTableId::VirtualLines, offset, mask);
}
inline constexpr TField Password = TField::Symbols(TTableId::VirtualLines, 0, 4);
// Bits 0..3 are the masks 1..4; bits 4..7 must reach the exchange as 0, so the byte is
// written whole.
inline constexpr TField DialAnalysisMasks = Byte(4).Factory(0xFF);
inline constexpr TField PublicBundle = Byte(5).Factory(0xFF); // 0..15 = bundle 1..16, 255 none
inline constexpr TField DirectBundles = Byte(6).Factory(0);   // bit i: bundle i + 1
inline constexpr TField Class = Byte(7).Factory(0);           // as InternalLines byte 16
inline constexpr TField BusinessMsn = Byte(8, 0x07).InRange(0, 7).Factory(0);
inline constexpr TField BusinessAppendDdi = TField::Bit(TTableId::VirtualLines, 8, 0x08);
inline constexpr TField PrivateMsn = Byte(8, 0x70).InRange(0, 7).Factory(0);
inline constexpr TField PrivateAppendDdi = TField::Bit(TTableId::VirtualLines, 8, 0x80);
inline constexpr TField Credit = TField::Be16(TTableId::VirtualLines, 9).Factory(0xFFFF); // tariff units
} // namespace VirtualLine

inline constexpr std::array VirtualLineFieldList = {
    VirtualLine::Password,
    VirtualLine::DialAnalysisMasks,
    VirtualLine::PublicBundle,
    VirtualLine::DirectBundles,
    VirtualLine::Class,
    VirtualLine::BusinessMsn,
    VirtualLine::BusinessAppendDdi,
    VirtualLine::PrivateMsn,
    VirtualLine::PrivateAppendDdi,
    VirtualLine::Credit,
};

} // namespace zelvo
