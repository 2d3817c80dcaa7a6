// The line kinds that modules carry, and what a line of each kind is made of across the image:
// the tables that hold one record per line (or, for ISDN, one record per two channels) and,
// for internal lines, their columns in the other kinds' tables.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "config/TData.h"

namespace zelvo::modules {

enum class TLineKind : std::uint8_t { Internal, Phone, External, Em, Gsm, Isdn };
inline constexpr std::size_t LineKindCount = 6;

struct TLineKindInfo {
    TLineKind Kind;
    // Records of these tables belong to the line (up to four tables; TTableId::Count ends the list).
    std::array<TTableId, 4> Records;
    // Records the kind has room for (ISDN: line records, two channels each).
    std::size_t Capacity;
};

const TLineKindInfo& KindInfo(TLineKind kind);

inline std::size_t Index(TLineKind kind) {
    return static_cast<std::size_t>(kind);
}

// Records a module adds of a kind: two lines, or one ISDN record of two channels.
inline std::size_t ModuleRecords(TLineKind kind) {
    return kind == TLineKind::Isdn ? 1 : 2;
}

// The record count of a kind from the capacity header (ISDN: channels / 2).
std::size_t RecordCount(const TData& data, TLineKind kind);
// Sets the header byte (or nibble) that counts the kind; ISDN counts two channels a record.
void SetRecordCount(TData& data, TLineKind kind, std::size_t records);

// The kinds whose records a module of this type brings: a system-telephone module brings two
// internal lines and two system telephones.
struct TModuleKinds {
    std::array<TLineKind, 2> Kinds;
    std::size_t Count;
};
TModuleKinds KindsOfModule(std::uint8_t moduleType);

} // namespace zelvo::modules
