// zelvo-cli hex as a script runs it: a series converted, and the exit codes of its failures.
#include <gtest/gtest.h>

#include <fstream>

#include "E2eSupport.h"
#include "support/TTempDir.h"

namespace zelvo::e2e {
namespace {

// Converts a filesystem path into the QString form that RunCli takes as an argument.
QString Path(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

TEST(CliHex, ConvertsASeriesAndFailsWithReasons) {
    test::TTempDir dir;
    std::ofstream(dir / "sw.h01") << ":03000000010203F7\r\n:00000001FF\r\n";
    std::ofstream(dir / "sw.h02") << ":038000000405066E\r\n:00000001FF\r\n";
    // Differs from sw.h01 only in the checksum of its data record (FF where sw.h01 has F7), so
    // this file fails to convert.
    std::ofstream(dir / "bad.hex") << ":03000000010203FF\r\n:00000001FF\r\n";

    const TCliRun done = RunCli({"hex", Path(dir / "sw.h01")});
    EXPECT_EQ(done.ExitCode, 0) << done.Err;
    EXPECT_NE(done.Err.find("2 files"), std::string::npos) << done.Err;
    EXPECT_EQ(std::filesystem::file_size(dir / "sw.bin"), 3u + 65536 + 32768 + 4);

    struct Case {
        QStringList Arguments;
        int Exit;
    };
    // Each case is a bad checksum, a missing input, the same path given twice, an output in a
    // folder that does not exist, or no file at all.
    for (const Case& c :
         {Case{{"hex", Path(dir / "bad.hex")}, 4}, Case{{"hex", Path(dir / "missing.hex")}, 4},
          Case{{"hex", Path(dir / "sw.h01"), Path(dir / "sw.h01")}, 4},
          Case{{"hex", Path(dir / "sw.h01"), Path(dir / "no folder" / "x.bin")}, 4}, Case{{"hex"}, 2}}) {
        const TCliRun run = RunCli(c.Arguments);
        EXPECT_EQ(run.ExitCode, c.Exit) << c.Arguments.join(' ').toStdString() << ": " << run.Err;
        EXPECT_FALSE(run.Err.empty());
    }
    EXPECT_EQ(std::filesystem::file_size(dir / "sw.bin"), 3u + 65536 + 32768 + 4) << "failures keep the old file";
}

} // namespace
} // namespace zelvo::e2e
