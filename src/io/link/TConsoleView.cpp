#include "link/TConsoleView.h"

#include <algorithm>

namespace zelvo {

TConsoleView::~TConsoleView() {
    EndLine();
}

void TConsoleView::SetCaption(const std::string& caption) {
    EndLine();
    std::fprintf(Stream, "%s\n", caption.c_str());
    std::fflush(Stream);
}

void TConsoleView::SetFirstLine(const std::string& text) {
    First = text;
    Redraw();
}

void TConsoleView::SetSecondLine(const std::string& text) {
    Second = text;
    Redraw();
}

void TConsoleView::SetProgressRange(int minimum, int maximum) {
    Minimum = minimum;
    Maximum = maximum;
}

void TConsoleView::SetProgress(int position) {
    Position = position;
    Redraw();
}

void TConsoleView::SetGrid(const TGridRows& rows) {
    EndLine();
    for (const TGridRow& row : rows) {
        std::string line;
        for (const std::string& cell : row)
            line += cell + std::string(cell.size() < 14 ? 14 - cell.size() : 1, ' ');
        std::fprintf(Stream, "%s\n", line.c_str());
    }
    std::fflush(Stream);
}

void TConsoleView::Close(TModalResult) {
    EndLine();
}

std::string TConsoleView::ProgressLine() const {
    // The engine marks every repetition of a request with a dot after the title, which ends in
    // a blank; a dot right after a word ends a sentence ("Transfer complete.").
    const std::size_t end = First.find_last_not_of('.');
    std::size_t dots = end == std::string::npos ? First.size() : First.size() - end - 1;
    if (end != std::string::npos && First[end] != ' ')
        dots = 0;
    std::string title = First.substr(0, First.size() - dots);
    while (!title.empty() && title.back() == ' ')
        title.pop_back();
    std::string line = title;
    if (dots > 0)
        line += "  (retry " + std::to_string(dots) + ")";
    std::string message = Second;
    std::replace(message.begin(), message.end(), '\n', ' ');
    if (!message.empty())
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
    if (Drawn == 0)
        return;
    std::fputc('\n', Stream);
    std::fflush(Stream);
    Drawn = 0;
}

} // namespace zelvo
