// The console progress line of programs without a window.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "link/TConsoleView.h"

namespace zelvo {
namespace {

// Flushes and rewinds before reading to end of file, so the text includes everything the view has
// written. The file position is left at the end.
std::string Contents(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    std::string text;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
        text += static_cast<char>(c);
    return text;
}

TEST(ConsoleView, ShowsBlockPartRetriesAndMessageOnOneLine) {
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    {
        TConsoleView view(stream, TConsoleMode::InPlace);
        view.SetCaption("Reading");
        view.SetFirstLine("Internal lines [2] ..");
        // The trailing ".." counts as two retries. Shown: the title keeps its space, and "  (retry
        // 2)" follows.
        EXPECT_EQ(view.ProgressLine(), "Internal lines [2]  (retry 2)");
        view.SetSecondLine("Busy\nlater");
        // The newline in the second line becomes a space, and the message follows the first line
        // after two spaces.
        EXPECT_EQ(view.ProgressLine(), "Internal lines [2]  (retry 2)  Busy later");
        view.SetSecondLine("");
        view.SetFirstLine("Routes  ");
        view.SetProgressRange(0, 200);
        view.SetProgress(50);
        // 50 in the range 0 to 200 shows as 25%, right after the title's trailing spaces.
        EXPECT_EQ(view.ProgressLine(), "Routes  25%");
        view.Close(TModalResult::OK);
    }
    const std::string text = Contents(stream);
    std::fclose(stream);
    EXPECT_EQ(text.rfind("Reading\n\rInternal lines [2]  (retry 2)", 0), 0u);
    // A shorter line blanks what is left of the longer one before it; the line ends once.
    EXPECT_NE(text.find("\rInternal lines [2]  (retry 2)" + std::string(12, ' ')), std::string::npos) << text;
    // "Routes  " plus 21 blanks makes 29 characters, the length of the line it replaces.
    EXPECT_NE(text.find("\rRoutes" + std::string(23, ' ')), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 13), "\rRoutes  25%\n");
    // One newline follows the caption, and the other comes at Close.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

TEST(ConsoleView, RetryDotsFollowATitleNotASentence) {
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    {
        TConsoleView view(stream, TConsoleMode::InPlace);
        view.SetFirstLine("Transfer complete.");
        // A line ending in a single dot after a word is shown as it stands, with no retry.
        EXPECT_EQ(view.ProgressLine(), "Transfer complete.");
        view.SetFirstLine("Routes  .");
        EXPECT_EQ(view.ProgressLine(), "Routes  (retry 1)");
        view.SetFirstLine("...");
        // A line of dots only leaves an empty title before the retry count.
        EXPECT_EQ(view.ProgressLine(), "  (retry 3)");
    }
    std::fclose(stream);
}

TEST(ConsoleView, AwayFromATerminalEachBlockGetsOneLineWithAllItsRepetitions) {
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    // A temporary file is not a terminal, so the view built below with the default mode writes
    // whole lines.
    EXPECT_EQ(ConsoleModeOf(stream), TConsoleMode::Lines);
    {
        TConsoleView view(stream);
        // What the engine shows during a read, as the transfer dialog would get it.
        view.SetCaption("Read configuration");
        view.SetFirstLine("Read configuration");
        view.SetFirstLine("Identification  ");
        view.SetFirstLine("Identification  .");
        view.SetSecondLine("Busy\r\nlater");
        view.SetSecondLine("");
        view.SetFirstLine("Internal lines  ");
        view.SetFirstLine("Internal lines  .");
        view.SetFirstLine("Internal lines [1] ");
        view.SetFirstLine("Internal lines [2] ");
        view.SetFirstLine("Internal lines [2] ..");
        view.SetFirstLine("Routes  ");
        view.SetSecondLine("Routes"); // nothing the title does not say
        view.SetFirstLine("Virtual lines [3] ");
        view.SetSecondLine("Virtual lines: part 4 of 10");
        view.SetFirstLine("The exchange cannot be reached:");
        view.SetSecondLine("Connection refused");
        view.Close(TModalResult::Cancel);
    }
    const std::string text = Contents(stream);
    std::fclose(stream);
    // Each block gets a single line when the next one starts, carrying its highest retry count. A
    // second line equal to the title adds nothing, and the closing message joins its first line
    // after two spaces.
    EXPECT_EQ(text, "Read configuration\n"
                    "Identification  (retry 1)\n"
                    "Internal lines  (retry 3)\n"
                    "Routes\n"
                    "Virtual lines: part 4 of 10\n" // the part in words stands for the title
                    "The exchange cannot be reached:  Connection refused\n");
}

} // namespace
} // namespace zelvo
