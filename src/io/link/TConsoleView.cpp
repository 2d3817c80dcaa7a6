#include "link/TConsoleView.h"

#include <algorithm>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace zelvo {

namespace {

// The engine marks every repetition of a request with a dot after the title, which ends in
// a blank; a dot right after a word ends a sentence ("Transfer complete.").
std::size_t RetryDots(const std::string& first) {
    const std::size_t end = first.find_last_not_of('.');
    if (end == std::string::npos)
        return first.size();
    return first[end] == ' ' ? first.size() - end - 1 : 0;
}

// The first line without its repetition dots and trailing blanks: the block title and part.
std::string TitleOf(const std::string& first) {
    std::string title = first.substr(0, first.size() - RetryDots(first));
    while (!title.empty() && title.back() == ' ')
        title.pop_back();
    return title;
}

// The title without the part marker " [n]" that later parts of a block carry.
std::string BlockOf(const std::string& title) {
    const std::size_t open = title.rfind(" [");
    if (open == std::string::npos || title.back() != ']' || title.size() - open < 4)
        return title;
    const bool number = std::all_of(title.begin() + static_cast<std::ptrdiff_t>(open) + 2, title.end() - 1,
                                    [](char c) { return c >= '0' && c <= '9'; });
    return number ? title.substr(0, open) : title;
}

// Texts of several lines become one; a carriage return would overwrite what precedes it.
std::string Flat(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::erase(text, '\r');
    return text;
}

} // namespace

TConsoleMode ConsoleModeOf(std::FILE* stream) {
#ifdef _WIN32
    const bool terminal = _isatty(_fileno(stream)) != 0;
#else
    const bool terminal = ::isatty(::fileno(stream)) == 1;
#endif
    return terminal ? TConsoleMode::InPlace : TConsoleMode::Lines;
}

TConsoleView::~TConsoleView() {
    EndLine();
}

void TConsoleView::SetCaption(const std::string& caption) {
    EndLine();
    PrintLine(Flat(caption));
}

void TConsoleView::SetFirstLine(const std::string& text) {
    First = text;
    if (Mode == TConsoleMode::InPlace) {
        Redraw();
        return;
    }
    const std::string block = BlockOf(TitleOf(text));
    if (!Pending || block != Block) {
        EndLine();
        Block = block;
        BlockRetries = 0;
        RetriesSeen = 0;
        Pending = true;
    }
    // Each part of a block starts its dots afresh; the block's line counts them all.
    const std::size_t dots = RetryDots(text);
    if (dots > RetriesSeen)
        BlockRetries += dots - RetriesSeen;
    RetriesSeen = dots;
}

void TConsoleView::SetSecondLine(const std::string& text) {
    Second = text;
    if (Mode == TConsoleMode::InPlace)
        Redraw();
}

void TConsoleView::SetProgressRange(int minimum, int maximum) {
    Minimum = minimum;
    Maximum = maximum;
}

void TConsoleView::SetProgress(int position) {
    Position = position;
    if (Mode == TConsoleMode::InPlace)
        Redraw();
}

void TConsoleView::SetGrid(const TGridRows& rows) {
    EndLine();
    for (const TGridRow& row : rows) {
        std::string line;
        for (const std::string& cell : row)
            line += cell + std::string(cell.size() < 14 ? 14 - cell.size() : 1, ' ');
        std::fprintf(Stream, "%s\n", Flat(line).c_str());
    }
    std::fflush(Stream);
    Printed.clear();
}

void TConsoleView::Close(TModalResult) {
    EndLine();
}

std::string TConsoleView::ProgressLine() const {
    return LineOf(TitleOf(First), RetryDots(First));
}

std::string TConsoleView::LineOf(const std::string& title, std::size_t retries) const {
    std::string line = Flat(title);
    const std::string message = Flat(Second);
    // A message that names the block, with its part in words ("Internal lines — line 27 of
    // 56"), says what the title says and more: it stands in the title's place. One that only
    // names the block again adds nothing.
    const bool namesTheBlock = !message.empty() && message.rfind(BlockOf(line), 0) == 0;
    if (namesTheBlock)
        line = message;
    if (retries > 0)
        line += "  (retry " + std::to_string(retries) + ")";
    if (!message.empty() && !namesTheBlock)
        line += "  " + message;
    if (Position >= 0 && Maximum > Minimum)
        line +=
            "  " + std::to_string(100 * (std::clamp(Position, Minimum, Maximum) - Minimum) / (Maximum - Minimum)) + "%";
    return line;
}

void TConsoleView::Redraw() {
    const std::string line = ProgressLine();
    const std::size_t blank = Drawn > line.size() ? Drawn - line.size() : 0;
    std::fprintf(Stream, "\r%s%s", line.c_str(), std::string(blank, ' ').c_str());
    std::fflush(Stream);
    Drawn = line.size();
}

void TConsoleView::EndLine() {
    if (Mode == TConsoleMode::Lines) {
        if (Pending)
            PrintLine(LineOf(Block, BlockRetries));
        Pending = false;
        return;
    }
    if (Drawn == 0)
        return;
    std::fputc('\n', Stream);
    std::fflush(Stream);
    Drawn = 0;
}

void TConsoleView::PrintLine(const std::string& line) {
    // A caption shown as the first line too, or a block whose title stood alone, says nothing new.
    if (Mode == TConsoleMode::Lines && (line.empty() || line == Printed))
        return;
    std::fprintf(Stream, "%s\n", line.c_str());
    std::fflush(Stream);
    Printed = line;
}

} // namespace zelvo
