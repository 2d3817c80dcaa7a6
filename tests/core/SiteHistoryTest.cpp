// A site's history: entries named by time, kind and level, newest first, none kept twice in
// a row, none ever replaced.
#include <gtest/gtest.h>

#include "file/SiteHistory.h"
#include "support/TTempDir.h"

namespace zelvo {
namespace {

TEST(SiteHistory, EntriesAreNamedListedNewestFirstAndNeverRepeated) {
    test::TTempDir dir;
    EXPECT_EQ(HistoryFolder(dir / "Brno.pbx"), dir / "Brno.history");
    const auto folder = HistoryFolder(dir / "Brno.pbx");
    EXPECT_TRUE(ListHistory(folder).empty()) << "no folder yet";

    const std::vector<std::uint8_t> a = {'Z', 'X', 3, 1}, b = {'Z', 'X', 3, 0};
    const TLocalTime morning{2031, 3, 7, 9, 5, 0}, noon{2031, 3, 7, 12, 0, 30};
    const THistorySave first = SaveHistoryEntry(folder, a, morning, THistoryKind::Read, true);
    ASSERT_TRUE(first.Saved) << first.Failure;
    EXPECT_EQ(first.File.filename(), "2031-03-07_090500_read_super.cfg");
    EXPECT_FALSE(SaveHistoryEntry(folder, a, noon, THistoryKind::Read, true).Saved) << "the same as the newest";
    EXPECT_TRUE(SaveHistoryEntry(folder, b, noon, THistoryKind::Write, false).Saved);
    // Another within the same second stands beside it.
    const THistorySave again = SaveHistoryEntry(folder, a, noon, THistoryKind::Write, false);
    ASSERT_TRUE(again.Saved);
    EXPECT_EQ(again.File.filename(), "2031-03-07_120030_write_user-2.cfg");
    // A read right after, in that second too, comes after both, whatever its kind's name.
    const THistorySave read = SaveHistoryEntry(folder, b, noon, THistoryKind::Read, false);
    ASSERT_TRUE(read.Saved);
    EXPECT_EQ(read.File.filename(), "2031-03-07_120030_read_user-3.cfg");

    test::WriteBytes(folder / "notes.txt", "not an entry");
    test::WriteBytes(folder / "2031-02-30_120000_read_user.cfg", "no such day");
    const std::vector<THistoryEntry> entries = ListHistory(folder);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].File, read.File);
    EXPECT_EQ(entries[1].File, again.File);
    EXPECT_EQ(entries[3].File, first.File);
    EXPECT_EQ(entries[3].Kind, THistoryKind::Read);
    EXPECT_TRUE(entries[3].Supervisor);
    EXPECT_EQ(entries[2].When, noon);
    EXPECT_FALSE(entries[2].Supervisor);
}

} // namespace
} // namespace zelvo
