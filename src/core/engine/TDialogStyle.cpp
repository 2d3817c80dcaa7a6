/*
 * Turns a dialog style word into button roles and visible controls. It also maps each role to its
 * caption text and to the result it closes the dialog with.
 */
#include "engine/TDialogStyle.h"

namespace zelvo {

TDialogLayout LayoutOfStyle(std::uint16_t style) {
    using namespace DialogStyle;
    TDialogLayout layout;
    // Cancel wins when both Cancel and FirstButton are set. PasswordQuestion (0x0108) sets
    // FirstButton and Password, which gives a Confirm first button with the password field and the
    // list shown.
    if (style & (Cancel | FirstButton))
        layout.First = (style & Cancel) ? TButtonRole::Cancel : TButtonRole::Confirm;
    // The first set bit in this order decides the second button's role.
    if (style & Repeat)
        layout.Second = TButtonRole::Repeat;
    else if (style & Yes)
        layout.Second = TButtonRole::Yes;
    else if (style & Synchro)
        layout.Second = TButtonRole::Synchro;
    else if (style & Help)
        layout.Second = TButtonRole::Help;
    // Difference (0x0C06) sets Ignore, Synchro, Cancel and Grid. That gives Cancel first, Synchro
    // second and Ignore third, with the grid visible.
    if (style & No)
        layout.Third = TButtonRole::No;
    else if (style & Ignore)
        layout.Third = TButtonRole::Ignore;
    layout.SecondLineVisible = style & SecondLine;
    layout.ProgressVisible = style & Progress;
    layout.PasswordVisible = style & Password;
    // One list serves both the user choice and the module choice.
    layout.ListVisible = style & (Password | ModuleChoice);
    layout.ModuleChoice = style & ModuleChoice;
    layout.GridVisible = style & Grid;
    return layout;
}

TButtonCaption CaptionOfRole(TButtonRole role) {
    switch (role) {
    // Cancel and No share id 101, but only Cancel's comes from the common section. Synchro and
    // None fall through to the empty caption {0, false}.
    case TButtonRole::Confirm:
        return {2020, false};
    case TButtonRole::Cancel:
        return {101, true};
    case TButtonRole::Repeat:
        return {102, false};
    case TButtonRole::Yes:
        return {100, false};
    case TButtonRole::Help:
        return {103, false};
    case TButtonRole::No:
        return {101, false};
    case TButtonRole::Ignore:
        return {104, false};
    case TButtonRole::Synchro:
    case TButtonRole::None:
        break;
    }
    return {};
}

TModalResult ResultOfRole(TButtonRole role) {
    switch (role) {
    case TButtonRole::Confirm:
        return TModalResult::OK;
    case TButtonRole::Cancel:
        return TModalResult::Cancel;
    case TButtonRole::Repeat:
        return TModalResult::Retry;
    case TButtonRole::Yes:
        return TModalResult::Yes;
    case TButtonRole::No:
        return TModalResult::No;
    // Synchro, Help and Ignore get None here, like None itself, which leaves the dialog open.
    default:
        return TModalResult::None;
    }
}

} // namespace zelvo
