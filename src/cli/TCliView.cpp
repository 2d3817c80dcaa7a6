#include "TCliView.h"

#include "CliReport.h"

namespace zelvo::cli {

void TCliView::SetCaption(const std::string& caption) {
    LastCaption = caption;
    ++Captions;
    TConsoleView::SetCaption(caption);
}

void TCliView::SetSecondLine(const std::string& text) {
    LastSecond = text;
    TConsoleView::SetSecondLine(text);
}

std::string TCliView::Outcome() const {
    // The dialog's own caption is set when it opens; one the engine sets later (the hardware
    // differs) says what went wrong, where the first line still names the block.
    std::string line = OneLine(Captions > 1 ? LastCaption : FirstLine());
    const std::string second = OneLine(LastSecond);
    if (second.empty())
        return line;
    // A first line that ends in a colon introduces the second ("cannot be reached: why").
    if (!line.empty() && line.back() == ':')
        return line + " " + second;
    return line + " (" + second + ")";
}

} // namespace zelvo::cli
