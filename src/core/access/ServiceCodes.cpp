/*
 * Derives short service codes from a configuration and a time stamp. ServiceDigest hashes the
 * capacity header and the user tables, adds the supervisor tables for the supervisor level, and
 * then hashes the stamp as a day count. ServiceCodeFromDigest mixes in a per-level key and keeps
 * 16 bits as four hex digits, while DigestText prints a whole digest as eight. RenewUpdateStamp
 * decides which stamp a digest is taken over.
 */
#include "access/ServiceCodes.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "config/TData.h"

namespace zelvo {

namespace {

// Everything the codes depend on is derived here from phrases, so no single number in the
// program is the secret and the derivation lives in this one place.
constexpr std::uint32_t Fold(std::string_view phrase) {
    // Fold runs at compile time, so the keys below are constants. Each byte is xored in,
    // multiplied, and then its high bits are folded down.
    std::uint32_t h = 0x811C9DC5u;
    for (char ch : phrase) {
        h ^= static_cast<std::uint8_t>(ch);
        h *= 0x01000193u;
        h ^= h >> 15;
    }
    return h;
}

constexpr std::uint32_t DigestStart = Fold("zelvo: configuration digest");
constexpr std::array<std::uint32_t, 2> LevelKeys = {Fold("zelvo: user service"), Fold("zelvo: supervisor service")};

constexpr std::uint32_t Step(std::uint32_t h, std::uint8_t byte) {
    h = (h ^ byte) * 0x2C1B3C6Du;
    return h ^ (h >> 12) ^ (h << 7);
}

std::uint32_t Feed(std::uint32_t h, ConstBytes bytes) {
    for (std::uint8_t b : bytes)
        h = Step(h, b);
    return h;
}

// The supervisor's code covers more of the configuration than the user's.
constexpr std::array UserTables = {TTableId::GlobalSettings, TTableId::InternalLineNumbers,
                                   TTableId::InternalLineServices};
constexpr std::array SupervisorTables = {TTableId::InternalLines, TTableId::ExternalLines, TTableId::ServiceNumbering,
                                         TTableId::HardwareSlots};

} // namespace

void RenewUpdateStamp(TStamp& stamp, TStamp now) {
    // The stamp is renewed when it is unset, more than 30 minutes old or in the future. Otherwise
    // it is kept, so digests taken within that window use the same stamp.
    if (stamp == TStamp{} || now - stamp > std::chrono::minutes(30) || stamp > now)
        stamp = now;
}

double StampDays(TStamp stamp) {
    const auto seconds = std::chrono::duration<double>(stamp.time_since_epoch()).count();
    // The result is a fractional day count: an epoch time of 43200 s gives 25569.5.
    constexpr double DaysFrom1899To1970 = 25569.0;
    return DaysFrom1899To1970 + seconds / 86400.0;
}

std::uint32_t ServiceDigest(const TData& data, std::uint8_t level, TStamp stamp) {
    std::uint32_t h = DigestStart;
    h = Feed(h, data.Table(TTableId::CapacityHeader));
    for (TTableId table : UserTables)
        h = Feed(h, data.Table(table));
    if (level == Access::Supervisor)
        for (TTableId table : SupervisorTables)
            h = Feed(h, data.Table(table));
    const double days = StampDays(stamp);
    std::array<std::uint8_t, 8> stampBytes{};
    std::uint64_t bits = 0;
    // The double's bit pattern is hashed low byte first, so the digest depends on the exact value,
    // fractions of a second included.
    std::memcpy(&bits, &days, sizeof bits);
    for (std::size_t i = 0; i < stampBytes.size(); ++i)
        stampBytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    return Feed(h, stampBytes);
}

std::string ServiceCodeFromDigest(std::uint32_t digest, std::uint8_t level) {
    // Any level other than the supervisor's uses the user key.
    std::uint32_t c = digest ^ LevelKeys[level == Access::Supervisor ? 1 : 0];
    c *= 0x9E3779B1u;
    c ^= c >> 16;
    char text[8];
    // Only the low 16 bits are printed, as four lowercase hex digits padded with zeros; 0x00AB
    // gives "00ab".
    std::snprintf(text, sizeof text, "%04x", static_cast<unsigned>(c & 0xFFFFu));
    return text;
}

std::string DigestText(std::uint32_t digest) {
    char text[12];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(digest));
    return text;
}

} // namespace zelvo
