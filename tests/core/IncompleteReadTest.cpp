// A read that stops before its end: what the image remembers of it, and that such an image
// never reaches an exchange. And what a whole read shows while it runs.
#include <gtest/gtest.h>

#include <algorithm>

#include "config/TData.h"
#include "engine/BlockSequence.h"
#include "engine/TTransferEngine.h"
#include "engine/TransferOperations.h"
#include "support/TModelRunner.h"

namespace zelvo {
namespace {

using sim::TExchangeModel;
using sim::TExchangeSetup;
using sim::TFaultKind;
using test::T;

// Host and Model are declared before Data and Runner, which take them in their constructors.
// Members are built in declaration order, so this order is required.
struct Fixture {
    Fixture()
        : Model(TExchangeSetup{.Version = 0x0220, .InternalLines = 12, .ExternalLines = 4}),
          Data(TImageVariant::Full, Host), Runner(Host, Model) {}
    test::TTestHost Host;
    TExchangeModel Model;
    TData Data;
    test::TModelRunner Runner;
};

// True while the engine is at the given block and part. It serves as the point at which a read is
// cancelled.
bool AtBlockPart(const TData& data, int block, int part) {
    return data.Engine().CurrentBlock() == block && data.Engine().Part == part;
}

TEST(IncompleteRead, ACancelledReadIsMarkedFromTheBlockItStoppedAt) {
    Fixture f;
    f.Runner.CancelWhen = [](const TData& data) { return AtBlockPart(data, 15, 5); }; // internal lines, line 6
    EXPECT_FALSE(ReadConfiguration(f.Data, f.Runner));
    ASSERT_TRUE(f.Data.Incomplete());
    // The tables read before block 15 count as received.
    EXPECT_TRUE(ReadReceivedTables(f.Data));
    const std::vector<int> missing = MissingBlocks(f.Data);
    ASSERT_FALSE(missing.empty());
    EXPECT_EQ(missing.front(), 15);
    // The missing blocks run from the block the read stopped at to the last block of the read
    // sequence, since ReadEnd is one past it.
    EXPECT_EQ(missing.back(), FixedSequence[Sequence::ReadEnd - 1]);
    // The message names the first table that is missing.
    f.Host.Nls.SetText(9702, "from \"%1\" on");
    f.Host.Nls.SetText(7015, "Internal lines ");
    // The trailing space of text 7015 is trimmed before it replaces %1.
    EXPECT_EQ(IncompleteText(f.Data, 9702), "from \"Internal lines\" on");
}

TEST(IncompleteRead, AFailedReadIsMarkedToo) {
    Fixture f;
    // The block that never answers becomes the first missing block.
    f.Model.AddFault({TFaultKind::Silent, 31, -1, 1000}); // bundles never answer
    EXPECT_FALSE(ReadConfiguration(f.Data, f.Runner));
    ASSERT_TRUE(f.Data.Incomplete());
    EXPECT_EQ(MissingBlocks(f.Data).front(), 31);
}

TEST(IncompleteRead, AReadStoppedWhileIdentifyingReceivedNoTable) {
    // Both positions come before any table arrives, so nothing counts as received.
    for (const int position : {Sequence::ReadFirst, Sequence::ReadFirstTable}) {
        Fixture f;
        f.Runner.CancelWhen = [position](const TData& data) { return data.Engine().SequenceIndex == position; };
        EXPECT_FALSE(ReadConfiguration(f.Data, f.Runner));
        EXPECT_TRUE(f.Data.Incomplete());
        EXPECT_FALSE(ReadReceivedTables(f.Data)) << position;
    }
}

TEST(IncompleteRead, AnIncompleteImageIsNeverWritten) {
    Fixture f;
    f.Runner.CancelWhen = [](const TData& data) { return AtBlockPart(data, 33, 0); };
    ASSERT_FALSE(ReadConfiguration(f.Data, f.Runner));
    // The cancel is cleared and Supervisor access is set, so any refusal comes from the incomplete
    // image alone. Sent is emptied so that only traffic from the write is counted.
    f.Runner.CancelWhen = nullptr;
    f.Data.AccessLevel = Access::Supervisor;
    f.Runner.Sent.clear();
    EXPECT_FALSE(WriteConfiguration(f.Data, f.Runner));
    EXPECT_TRUE(f.Runner.Sent.empty());
    ASSERT_EQ(f.Runner.Messages.size(), 1u);
    EXPECT_EQ(f.Runner.Messages[0].Icon, TMessageIcon::Error);
    EXPECT_EQ(f.Runner.Messages[0].Text, T(9702));
}

TEST(IncompleteRead, AWholeReadOrFactoryValuesMakeTheImageWhole) {
    Fixture f;
    f.Runner.CancelWhen = [](const TData& data) { return AtBlockPart(data, 15, 1); };
    ASSERT_FALSE(ReadConfiguration(f.Data, f.Runner));
    // Loading factory values clears the incomplete mark, just as a whole read does below.
    f.Data.SetFactoryValues(true);
    EXPECT_FALSE(f.Data.Incomplete());

    f.Runner.CancelWhen = [](const TData& data) { return AtBlockPart(data, 15, 1); };
    ASSERT_FALSE(ReadConfiguration(f.Data, f.Runner));
    f.Runner.CancelWhen = nullptr;
    ASSERT_TRUE(ReadConfiguration(f.Data, f.Runner));
    EXPECT_FALSE(f.Data.Incomplete());
    EXPECT_TRUE(MissingBlocks(f.Data).empty());
}

// The dialog of a whole read shows blocks done of all the blocks, and the part in words.
TEST(ReadProgress, BlocksDoneOfAllAndThePartInWords) {
    Fixture f;
    f.Host.Nls.SetText(7015, "Internal lines ");
    f.Host.Nls.SetText(7031, "Bundles");
    f.Host.Nls.SetText(9709, "%1 - line %2 of %3");
    f.Host.Nls.SetText(9710, "%1 - part %2 of %3");
    ASSERT_TRUE(ReadConfiguration(f.Data, f.Runner));
    const test::TRecordingView& view = *f.Runner.LastView;
    EXPECT_EQ(view.ProgressMin, 0);
    // The range is the number of blocks in the read sequence. Progress never goes back and ends at
    // that maximum.
    EXPECT_EQ(view.ProgressMax, Sequence::ReadEnd - Sequence::ReadFirst);
    EXPECT_TRUE(std::ranges::is_sorted(view.Progresses));
    EXPECT_EQ(view.Progresses.back(), view.ProgressMax);
    EXPECT_TRUE(view.Layout().ProgressVisible);
    const auto shown = [&](const std::string& line) { return std::ranges::count(view.SecondLines, line); };
    // Each line text appears once, so each line is reported a single time.
    EXPECT_EQ(shown("Internal lines - line 1 of 12"), 1);
    EXPECT_EQ(shown("Internal lines - line 12 of 12"), 1);
    EXPECT_EQ(shown("Bundles - part 1 of 2"), 1); // 384 bytes in slices of 192
}

// Ignoring a failed block leaves the dialog with a message style; the next block brings the
// progress back.
TEST(ReadProgress, ComesBackAfterAnIgnoredBlock) {
    Fixture f;
    f.Model.AddFault({TFaultKind::Silent, 31, -1, 4});
    bool repeated = false;
    // On the first failure, the view is switched to the repeat/ignore style and Ignore is pressed.
    // Every other question takes the layout's first button.
    f.Runner.User = [&](TData&, test::TRecordingView& view) {
        if (!repeated && f.Data.Engine().State == EngineState::Failed) {
            repeated = true;
            view.SetStyle(DialogStyle::RepeatIgnore, 1);
            return TButtonRole::Ignore;
        }
        return view.Layout().First;
    };
    ReadConfiguration(f.Data, f.Runner);
    ASSERT_TRUE(repeated);
    // After the ignored block, the next block restores the progress style.
    EXPECT_EQ(f.Runner.LastView->Styles.back(), DialogStyle::WithProgress);
}

} // namespace
} // namespace zelvo
