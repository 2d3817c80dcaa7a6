// A transfer view that keeps only what decides how the dialog goes on: its style, the first
// line the engine reads back, and how it closes.
#pragma once

#include <optional>
#include <string>

#include "engine/TDialogStyle.h"
#include "engine/TTransferView.h"

namespace zelvo::fuzz {

class TQuietView : public TTransferView {
public:
    void SetCaption(const std::string&) override {}
    void SetFirstLine(const std::string& text) override { First = text; }
    std::string FirstLine() const override { return First; }
    void SetSecondLine(const std::string&) override {}
    void SetStyle(std::uint16_t style, int) override { CurrentStyle = style; }
    std::uint16_t Style() const override { return CurrentStyle; }
    void SetProgressRange(int minimum, int) override { ProgressMin = minimum; }
    int ProgressMinimum() const override { return ProgressMin; }
    void SetProgress(int) override {}
    void SetGrid(const TGridRows&) override {}
    void EnableButton(TButtonSlot, bool) override {}
    void Close(TModalResult result) override { Closed = result; }
    void ArmClosing(const std::string&, TModalResult result) override { Armed = result; }

    TDialogLayout Layout() const { return LayoutOfStyle(CurrentStyle); }

    std::string First;
    std::uint16_t CurrentStyle = 0;
    int ProgressMin = 0;
    std::optional<TModalResult> Closed;
    std::optional<TModalResult> Armed;
};

} // namespace zelvo::fuzz
