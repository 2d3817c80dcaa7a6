// A transfer view that remembers what the engine showed, for assertions.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/TDialogStyle.h"
#include "engine/TTransferView.h"

namespace zelvo::test {

// Every setter stores the latest value. The setters for the lines, the style and the progress also
// append each value to a history, so a test can check the whole sequence.
class TRecordingView : public TTransferView {
public:
    void SetCaption(const std::string& caption) override { Caption = caption; }
    void SetFirstLine(const std::string& text) override {
        First = text;
        FirstLines.push_back(text);
    }
    std::string FirstLine() const override { return First; }
    void SetSecondLine(const std::string& text) override {
        Second = text;
        SecondLines.push_back(text);
    }
    void SetStyle(std::uint16_t style, int defaultButton) override {
        CurrentStyle = style;
        DefaultButton = defaultButton;
        // Each style change makes all three buttons enabled again, so EnableButton only holds
        // until the next SetStyle.
        Enabled = {true, true, true};
        Styles.push_back(style);
    }
    std::uint16_t Style() const override { return CurrentStyle; }
    void SetProgressRange(int minimum, int maximum) override {
        ProgressMin = minimum;
        ProgressMax = maximum;
    }
    int ProgressMinimum() const override { return ProgressMin; }
    void SetProgress(int position) override {
        Progress = position;
        Progresses.push_back(position);
    }
    void SetGrid(const TGridRows& rows) override { Grid = rows; }
    // Slots count from 1: slot 1 sets Enabled[0] and slot 3 sets Enabled[2].
    void EnableButton(TButtonSlot slot, bool enabled) override { Enabled[static_cast<int>(slot) - 1] = enabled; }
    void Close(TModalResult result) override { Closed = result; }
    void ArmClosing(const std::string& caption, TModalResult result) override {
        ArmedCaption = caption;
        // Arming only records the result; the runner takes Armed as the dialog's closing on the
        // same tick.
        Armed = result;
    }

    // Works out the layout from the latest style each time it is called, so it follows SetStyle.
    TDialogLayout Layout() const { return LayoutOfStyle(CurrentStyle); }
    bool ThirdEnabled() const { return Enabled[2]; }
    bool SecondEnabled() const { return Enabled[1]; }

    std::string Caption;
    std::string First;
    std::string Second;
    std::vector<std::string> FirstLines;
    std::vector<std::string> SecondLines;
    std::uint16_t CurrentStyle = 0;
    int DefaultButton = 1;
    std::vector<std::uint16_t> Styles;
    std::vector<int> Progresses;
    int ProgressMin = 0;
    int ProgressMax = 100;
    int Progress = 0;
    TGridRows Grid;
    std::array<bool, 3> Enabled{true, true, true};
    // Stays empty until Close or the runner sets it; the runner throws if it is still empty when
    // the loop ends.
    std::optional<TModalResult> Closed;
    std::optional<TModalResult> Armed;
    std::string ArmedCaption;
};

} // namespace zelvo::test
