// The transfer dialog of zelvo-cli: the console progress line, which also keeps what the
// engine said last, so that a failed transfer can be explained in one line afterwards.
#pragma once

#include <string>

#include "link/TConsoleView.h"

namespace zelvo::cli {

class TCliView : public TConsoleView {
public:
    using TConsoleView::TConsoleView;

    void SetCaption(const std::string& caption) override;
    void SetSecondLine(const std::string& text) override;

    // "<first line, or the caption the engine set> (<second line>)", or the two joined by a
    // blank when the first ends in a colon.
    std::string Outcome() const;

    // Progress as "chunk n/N" lines instead of the block line: on a terminal in place, elsewhere
    // one line now and then and always the last, so a log keeps a few lines, not thousands.
    bool CountChunks = false;
    void SetProgressRange(int minimum, int maximum) override;
    void SetProgress(int position) override;

private:
    std::string LastCaption;
    std::string LastSecond;
    int Captions = 0;
    int Chunks = 0;
    int ChunkLinesEvery = 1;
    bool ChunkLineOpen = false;
};

} // namespace zelvo::cli
