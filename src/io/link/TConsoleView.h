// The transfer dialog as one progress line on a console stream (standard error by default):
// the block title with its part, the number of repetitions, and the message line, rewritten
// in place; captions, difference grids and the final state get lines of their own.
#pragma once

#include <cstdio>
#include <string>

#include "engine/TTransferView.h"

namespace zelvo {

class TConsoleView : public TTransferView {
public:
    explicit TConsoleView(std::FILE* stream = stderr) : Stream(stream) {}
    ~TConsoleView() override;

    void SetCaption(const std::string& caption) override;
    void SetFirstLine(const std::string& text) override;
    std::string FirstLine() const override { return First; }
    void SetSecondLine(const std::string& text) override;
    void SetStyle(std::uint16_t style, int /*defaultButton*/) override { CurrentStyle = style; }
    std::uint16_t Style() const override { return CurrentStyle; }
    void SetProgressRange(int minimum, int maximum) override;
    int ProgressMinimum() const override { return Minimum; }
    void SetProgress(int position) override;
    void SetGrid(const TGridRows& rows) override;
    void EnableButton(TButtonSlot, bool) override {}
    void Close(TModalResult result) override;
    void ArmClosing(const std::string&, TModalResult) override {}

    // The line as it stands: "<title> [part]  (retry n)  <message>  nn%".
    std::string ProgressLine() const;

private:
    void Redraw();
    void EndLine();

    std::FILE* Stream;
    std::string First;
    std::string Second;
    std::uint16_t CurrentStyle = 0;
    int Minimum = 0;
    int Maximum = 100;
    int Position = -1;
    std::size_t Drawn = 0; // characters of the line on screen
};

} // namespace zelvo
