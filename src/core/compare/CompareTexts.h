// The texts of the comparison of two configurations, by id in the language files.
#pragma once

namespace zelvo::CompareText {

inline constexpr int OnlyInA = 9320;
inline constexpr int OnlyInB = 9321;
inline constexpr int Changed = 9322;
inline constexpr int ByteN = 9323;     // %1 the byte's offset in its record
inline constexpr int BytesNtoM = 9324; // %1 first, %2 last
inline constexpr int CapacityHeader = 9325;
inline constexpr int LineAccess = 9326;    // %1 the line of the other kind
inline constexpr int LineUnits = 9327;     // %1 the line of the other kind
inline constexpr int LineMsnAccess = 9328; // %1 the ISDN line, %2 its MSN
inline constexpr int DepartmentN = 9329;
inline constexpr int DepartmentOrder = 9330;
inline constexpr int SlotN = 9331;
inline constexpr int Module = 9332;
inline constexpr int FirstPort = 9333;
inline constexpr int FirstLine = 9334;
inline constexpr int UserPassword = 9335;
inline constexpr int LinePassword = 9336;
inline constexpr int EmptySlot = 9337;

// Texts the comparison shares with the rest of the program.
inline constexpr int Yes = 100;
inline constexpr int No = 101;
inline constexpr int SupervisorPassword = 6055;
inline constexpr int InternalLinesCount = 6094;
inline constexpr int SystemPhonesCount = 6119;
inline constexpr int ExternalLinesCount = 6121;
inline constexpr int EmLinesCount = 7027;
inline constexpr int GsmLinesCount = 7028;
inline constexpr int IsdnChannelsCount = 5050;
inline constexpr int HardwareSlots = 7040;
// A table's topic is the title of the block that carries it.
inline constexpr int BlockTitleBase = 7000;
// A module type's name: 5000 + 10 x kind + variant.
inline constexpr int ModuleTypeBase = 5000;

// Captions of the internal lines' grid.
inline constexpr int NumberCaption = 1302;
inline constexpr int DdiCaption = 3002;
inline constexpr int NameCaption = 3003;

} // namespace zelvo::CompareText
