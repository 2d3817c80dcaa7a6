// The first byte of every request: a table read or write, or a service command. The blocks
// build their requests with these, and the exchange model and the simulator read them back.
#pragma once

#include <cstdint>

namespace zelvo::Command {

inline constexpr std::uint8_t Read = 0;
inline constexpr std::uint8_t Write = 1;
inline constexpr std::uint8_t Identify = 2;    // block 100
inline constexpr std::uint8_t EndOfWrite = 3;  // 101
inline constexpr std::uint8_t Activate = 6;    // 102
inline constexpr std::uint8_t IsdnControl = 7; // 103
inline constexpr std::uint8_t ReadClock = 9;   // 105, read
inline constexpr std::uint8_t SetClock = 10;   // 105, write
inline constexpr std::uint8_t Reset = 11;      // 106
inline constexpr std::uint8_t Trace = 12;      // 107
inline constexpr std::uint8_t TypeCheck = 13;  // 108
inline constexpr std::uint8_t IsdnRecord = 19; // 104
inline constexpr std::uint8_t Prepare = 20;    // 110
inline constexpr std::uint8_t Chunk = 21;      // 111
inline constexpr std::uint8_t Complete = 22;   // 112
inline constexpr std::uint8_t Memory = 23;     // 113
inline constexpr std::uint8_t Records = 40;    // 115
inline constexpr std::uint8_t SiteData = 41;   // 118
inline constexpr std::uint8_t GsmStates = 45;  // 121

// The block number a service command is known by; -1 for a read, a write or an unknown byte.
constexpr int BlockOfCommand(std::uint8_t command) {
    switch (command) {
    case Identify:
        return 100;
    case EndOfWrite:
        return 101;
    case Activate:
        return 102;
    case IsdnControl:
        return 103;
    case IsdnRecord:
        return 104;
    case ReadClock:
    case SetClock:
        return 105;
    case Reset:
        return 106;
    case Trace:
        return 107;
    case TypeCheck:
        return 108;
    case Prepare:
        return 110;
    case Chunk:
        return 111;
    case Complete:
        return 112;
    case Memory:
        return 113;
    case Records:
        return 115;
    case SiteData:
        return 118;
    case GsmStates:
        return 121;
    default:
        return -1;
    }
}

} // namespace zelvo::Command
