// What the transfer engine reports through. The transfer dialog implements it in the user
// interface, the command-line client as a progress line, the tests as a recorder. The engine
// reaches the one registered view through its host; with none registered it reports nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/TModalResult.h"

namespace zelvo {

// Rows of the hardware difference grid; row 0 is the header. Five columns.
using TGridRow = std::array<std::string, 5>;
using TGridRows = std::vector<TGridRow>;

enum class TButtonSlot : std::uint8_t { First = 1, Second = 2, Third = 3 };

class TTransferView {
public:
    virtual ~TTransferView() = default;

    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetFirstLine(const std::string& text) = 0;
    virtual std::string FirstLine() const = 0;
    virtual void SetSecondLine(const std::string& text) = 0;
    // Applies a style word (see TDialogStyle.h); every button is enabled again.
    virtual void SetStyle(std::uint16_t style, int defaultButton) = 0;
    virtual std::uint16_t Style() const = 0;
    virtual void SetProgressRange(int minimum, int maximum) = 0;
    virtual int ProgressMinimum() const = 0;
    virtual void SetProgress(int position) = 0;
    virtual void SetGrid(const TGridRows& rows) = 0;
    virtual void EnableButton(TButtonSlot slot, bool enabled) = 0;
    // Closes the dialog at once with this result.
    virtual void Close(TModalResult result) = 0;
    // Gives the first button this caption and result and starts the 2-second closing timer,
    // which presses it.
    virtual void ArmClosing(const std::string& caption, TModalResult result) = 0;
};

} // namespace zelvo
