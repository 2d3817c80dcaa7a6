// Trace file names: the next serial of the module, past 999 too, never replacing a trace.
#include <gtest/gtest.h>

#include <fstream>

#include "support/TTempDir.h"
#include "upload/TraceFiles.h"

namespace zelvo {
namespace {

TEST(TraceFiles, SerialsCountOnAndNothingIsReplaced) {
    test::TTempDir dir;
    EXPECT_EQ(NextTraceFile(dir.Path(), 2).filename(), "Trace_i2.000");
    for (const char* name : {"Trace_i2.007", "Trace_i2.999", "Trace_i3.1500", "Trace_i2.txt", "Trace_i22.050"})
        std::ofstream(dir / name) << "x";
    EXPECT_EQ(NextTraceFile(dir.Path(), 2).filename(), "Trace_i2.1000") << "after 999";
    EXPECT_EQ(NextTraceFile(dir.Path(), 3).filename(), "Trace_i3.1501");
    EXPECT_EQ(NextTraceFile(dir.Path(), 1).filename(), "Trace_i1.000");

    std::ofstream(TraceTemporary(dir.Path())) << "trace";
    std::filesystem::path kept;
    std::string reason;
    ASSERT_TRUE(KeepTrace(dir.Path(), 2, kept, reason)) << reason;
    EXPECT_EQ(kept.filename(), "Trace_i2.1000");
    EXPECT_TRUE(std::filesystem::exists(dir / "Trace_i2.999")) << "the one before stays";
    EXPECT_FALSE(std::filesystem::exists(TraceTemporary(dir.Path())));

    // Nothing to rename: a failure with its reason, not a success.
    EXPECT_FALSE(KeepTrace(dir.Path(), 2, kept, reason));
    EXPECT_FALSE(reason.empty());
}

} // namespace
} // namespace zelvo
