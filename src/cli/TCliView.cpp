#include "TCliView.h"

#include <algorithm>
#include <cstdio>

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

void TCliView::SetProgressRange(int minimum, int maximum) {
    Chunks = maximum;
    ChunkLinesEvery = std::max(1, maximum / 16);
    TConsoleView::SetProgressRange(minimum, maximum);
}

void TCliView::SetProgress(int position) {
    if (!CountChunks)
        return TConsoleView::SetProgress(position);
    const bool terminal = ConsoleModeOf(stderr) == TConsoleMode::InPlace;
    if (terminal) {
        std::fprintf(stderr, "\rchunk %d/%d", position, Chunks);
        ChunkLineOpen = position < Chunks;
        if (!ChunkLineOpen)
            std::fputc('\n', stderr);
    } else if (position % ChunkLinesEvery == 0 || position >= Chunks) {
        std::fprintf(stderr, "chunk %d/%d\n", position, Chunks);
    }
    std::fflush(stderr);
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
