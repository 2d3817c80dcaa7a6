// The transfer dialog's style word: which controls show and which role each of the three
// buttons plays. Kept in the core so the dialog, the console and the tests agree on it.
#pragma once

#include <cstdint>

#include "engine/TModalResult.h"

namespace zelvo {

namespace DialogStyle {
inline constexpr std::uint16_t Repeat = 0x0001;
inline constexpr std::uint16_t Ignore = 0x0002;
inline constexpr std::uint16_t Cancel = 0x0004;
inline constexpr std::uint16_t Password = 0x0008;
inline constexpr std::uint16_t SecondLine = 0x0010;
inline constexpr std::uint16_t Progress = 0x0020;
inline constexpr std::uint16_t Yes = 0x0040;
inline constexpr std::uint16_t No = 0x0080;
inline constexpr std::uint16_t FirstButton = 0x0100;
inline constexpr std::uint16_t ModuleChoice = 0x0200;
inline constexpr std::uint16_t Grid = 0x0400;
inline constexpr std::uint16_t Synchro = 0x0800;
inline constexpr std::uint16_t Help = 0x1000;

// Styles the program uses.
inline constexpr std::uint16_t CancelOnly = 0x0004;
inline constexpr std::uint16_t CancelMessage = 0x0014;
inline constexpr std::uint16_t WithProgress = 0x0034;
inline constexpr std::uint16_t ProgressOnly = 0x0024;
inline constexpr std::uint16_t WithYes = 0x0054;
inline constexpr std::uint16_t RepeatIgnore = 0x0007;
inline constexpr std::uint16_t PasswordQuestion = 0x0108;
inline constexpr std::uint16_t ModuleQuestion = 0x0300;
inline constexpr std::uint16_t Difference = 0x0C06;
inline constexpr std::uint16_t HelpMessage = 0x1014;
inline constexpr std::uint16_t HelpIgnore = 0x1016;
inline constexpr std::uint16_t YesNoMessage = 0x00D0;
} // namespace DialogStyle

enum class TButtonRole : std::uint8_t { None, Confirm, Cancel, Repeat, Yes, Synchro, Help, No, Ignore };

struct TDialogLayout {
    TButtonRole First = TButtonRole::None;
    TButtonRole Second = TButtonRole::None;
    TButtonRole Third = TButtonRole::None;
    bool SecondLineVisible = false;
    bool ProgressVisible = false;
    bool PasswordVisible = false;
    bool ListVisible = false;  // user list or module list
    bool ModuleChoice = false; // the list chooses an ISDN module instead of a user
    bool GridVisible = false;
};

TDialogLayout LayoutOfStyle(std::uint16_t style);

// The text id of a role's caption, and whether the id is a common text (section "Common").
struct TButtonCaption {
    int TextId = 0;
    bool Common = false;
};
TButtonCaption CaptionOfRole(TButtonRole role);

// The dialog result a role closes with; None for roles that leave the dialog open.
TModalResult ResultOfRole(TButtonRole role);

} // namespace zelvo
