// The transfer dialog as progress on a console stream (standard error by default): the block
// title with its part, the number of repetitions, and the message line. Captions, difference
// grids and the final state get lines of their own.
//
// On a terminal the progress is one line rewritten in place. Elsewhere (a log file, a pipe)
// a carriage return would garble the record, so each block gets one line of its own when it
// ends, holding all the repetitions the block needed, and a line never repeats the one before.
#pragma once

#include <cstdio>
#include <string>

#include "engine/TTransferView.h"

namespace zelvo {

enum class TConsoleMode : std::uint8_t {
    InPlace, // one line, rewritten with a carriage return
    Lines,   // one line per block, never a carriage return
};

// In place on a terminal, lines anywhere else.
TConsoleMode ConsoleModeOf(std::FILE* stream);

class TConsoleView : public TTransferView {
public:
    explicit TConsoleView(std::FILE* stream = stderr) : TConsoleView(stream, ConsoleModeOf(stream)) {}
    TConsoleView(std::FILE* stream, TConsoleMode mode) : Stream(stream), Mode(mode) {}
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
    std::string LineOf(const std::string& title, std::size_t retries) const;
    void Redraw();
    void EndLine();
    void PrintLine(const std::string& line);

    std::FILE* Stream;
    TConsoleMode Mode;
    std::string First;
    std::string Second;
    std::uint16_t CurrentStyle = 0;
    int Minimum = 0;
    int Maximum = 100;
    int Position = -1;
    std::size_t Drawn = 0; // in place: characters of the line on screen
    // Lines: the block whose line is still to come, the repetitions it has needed so far, and
    // the line printed last.
    std::string Block;
    std::size_t BlockRetries = 0;
    std::size_t RetriesSeen = 0; // dots after the title as the engine last set it
    bool Pending = false;
    std::string Printed;
};

} // namespace zelvo
