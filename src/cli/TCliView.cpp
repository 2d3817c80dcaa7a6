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
    std::string line = OneLine(FirstLine());
    // The dialog's own caption is set when it opens; one the engine sets later (the hardware
    // differs) is the heading of what went wrong.
    if (Captions > 1)
        line = OneLine(LastCaption) + ": " + line;
    if (const std::string second = OneLine(LastSecond); !second.empty())
        line += " (" + second + ")";
    return line;
}

} // namespace zelvo::cli
