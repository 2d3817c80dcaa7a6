// The block sequence table: every exchange operation is a range [first, end) of it.
#pragma once

#include <array>

namespace zelvo {

inline constexpr int NoBlock = -1;
inline constexpr int SequenceLength = 117;

namespace Sequence {
inline constexpr int ReadFirst = 0, ReadEnd = 46;
// The first read position that carries a table; those before it identify the exchange.
inline constexpr int ReadFirstTable = 2;
inline constexpr int WriteFirst = 46, WriteEnd = 92;
inline constexpr int IsdnUploadFirst = 92, IsdnUploadEnd = 97;
inline constexpr int IsdnTrace = 97;
inline constexpr int Reset = 98;
inline constexpr int PackedUploadFirst = 99, PackedUploadEnd = 103;
inline constexpr int ReadClock = 103;
inline constexpr int SetClock = 104;
inline constexpr int IdentifyFirst = 105, IdentifyEnd = 107;
inline constexpr int SiteData = 109;
inline constexpr int LogFirst = 110, LogEnd = 112;
inline constexpr int MonitorFirst = 112, MonitorEnd = 117;
// Reaching the end of the table continues here, so the one-shot monitor requests repeat.
inline constexpr int MonitorRepeat = 114;
// The last position whose block title the dialog shows.
inline constexpr int LastTitled = 111;
} // namespace Sequence

// The fixed part of the table; positions 112 to 116 belong to the monitoring loop and are
// set from the monitor flags of each engine.
inline constexpr std::array<int, Sequence::MonitorFirst> FixedSequence = {
    // read the whole configuration (mode 0)
    100, 108, 39, 40, 0, 38, 11, 14, 15, 16, 43, 44, 3, 4, 5, 6, 7, 8, 9, 10, 21, 19, 20, 25, 31, 32, 33, 27, 34, 28,
    35, 49, 29, 30, 102, 13, 18, 26, 24, 23, 37, 36, 41, 42, 45, 46,
    // write the whole configuration (mode 1)
    100, 108, 40, 0, 38, 11, 14, 15, 16, 43, 44, 3, 4, 5, 6, 7, 8, 9, 10, 21, 19, 20, 25, 31, 32, 33, 27, 34, 28, 35,
    49, 29, 30, 102, 24, 13, 18, 26, 23, 37, 36, 41, 42, 45, 46, 101,
    // ISDN module software upload
    103, 22, 104, 103, 22,
    // ISDN module trace, reset, packed software upload
    107, 106, 113, 110, 111, 112,
    // read and set the exchange clock
    105, 105,
    // identification with global settings; two unused positions; site data; record download
    100, 0, 119, 120, 118, 100, 115};

// Monitor flags of the main window's image and the positions they fill.
namespace Monitor {
inline constexpr unsigned char Clock = 0x02;
inline constexpr unsigned char PortStatus = 0x04;
inline constexpr unsigned char GsmStates = 0x10;
inline constexpr unsigned char Panel = 0x20;
} // namespace Monitor

} // namespace zelvo
