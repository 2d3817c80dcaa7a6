// The ten flag bytes of an internal line (bytes 28 to 37 of its record): the services it may
// use and those that are active, one check box per bit, captioned by consecutive text ids.
// Two bytes have odd boxes: byte 36 has nine, two of them on bit 4 (one for door-phone
// lines, one for the others), and byte 37's fifth and sixth boxes stand for bits 6 and 5.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "config/fields/InternalLineFields.h"

namespace zelvo {

struct TFlagByte {
    TField Byte;
    int FirstText;               // the caption of box i is text FirstText + i
    std::size_t Boxes;           // 8, or 9 for byte 36
    std::array<int, 9> BitOfBox; // the bit each box stands for

    std::span<const int> Bits() const { return std::span(BitOfBox).first(Boxes); }
};

namespace InternalLineFlag {
inline constexpr std::array<int, 9> Straight = {0, 1, 2, 3, 4, 5, 6, 7, -1};
// Boxes 4 and 5 share bit 4: the door-phone box and the box for every other line.
inline constexpr std::size_t DoorPhoneBox = 4;
inline constexpr std::size_t OtherLineBox = 5;

inline constexpr TFlagByte Permissions1{InternalLine::ServicePermissions1, 3950, 8, Straight};
inline constexpr TFlagByte Permissions2{InternalLine::ServicePermissions2, 3960, 8, Straight};
inline constexpr TFlagByte Permissions3{InternalLine::ServicePermissions3, 3970, 8, Straight};
inline constexpr TFlagByte Permissions4{InternalLine::ServicePermissions4, 3990, 8, Straight};
inline constexpr TFlagByte Permissions5{InternalLine::ServicePermissions5, 4000, 8, Straight};
inline constexpr TFlagByte Permissions6{InternalLine::ServicePermissions6, 4320, 8, Straight};
inline constexpr TFlagByte Permissions7{InternalLine::ServicePermissions7, 4350, 8, Straight};
inline constexpr TFlagByte Activation1{InternalLine::ServiceActivation1, 4010, 8, Straight};
inline constexpr TFlagByte Permissions8{InternalLine::ServicePermissions8, 3980, 9, {0, 1, 2, 3, 4, 4, 5, 6, 7}};
inline constexpr TFlagByte Activation2{InternalLine::ServiceActivation2, 4020, 8, {0, 1, 2, 3, 4, 6, 5, 7, -1}};
} // namespace InternalLineFlag

// In byte order, 28 to 37.
inline constexpr std::array InternalLineFlagBytes = {InternalLineFlag::Permissions1, InternalLineFlag::Permissions2,
                                                     InternalLineFlag::Permissions3, InternalLineFlag::Permissions4,
                                                     InternalLineFlag::Permissions5, InternalLineFlag::Permissions6,
                                                     InternalLineFlag::Permissions7, InternalLineFlag::Activation1,
                                                     InternalLineFlag::Permissions8, InternalLineFlag::Activation2};

constexpr bool FlagBytesAreWellFormed() {
    for (std::size_t i = 0; i < InternalLineFlagBytes.size(); ++i) {
        const TFlagByte& flags = InternalLineFlagBytes[i];
        if (flags.Byte.Offset != 28 + i || flags.Byte.Mask != 0xFF || flags.Boxes > flags.BitOfBox.size())
            return false;
        unsigned seen = 0;
        for (std::size_t box = 0; box < flags.Boxes; ++box) {
            if (flags.BitOfBox[box] < 0 || flags.BitOfBox[box] > 7)
                return false;
            seen |= 1u << flags.BitOfBox[box];
        }
        if (seen != 0xFF) // every bit has a box
            return false;
    }
    return true;
}
static_assert(FlagBytesAreWellFormed());

} // namespace zelvo
