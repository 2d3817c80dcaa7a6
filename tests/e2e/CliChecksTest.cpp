// What zelvo-cli checks before it does any work (the password, the kind of file, the place a
// read is saved to), what a failed or refused read leaves behind, what both programs say
// about themselves, and the record zelvo-cli's progress leaves away from a terminal.
#include <gtest/gtest.h>

#include <set>

#include "E2eSupport.h"
#include "engine/BlockSequence.h"
#include "support/TOldestFile.h"
#include "support/TTempDir.h"
#include "zelvo/Version.h"

namespace zelvo::e2e {
namespace {

const QStringList Quick = {"--interval", "2", "--timeout", "2000"};

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::size_t FilesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

// A password the exchange of the setup does not have.
QString WrongPassword(const sim::TExchangeSetup& setup) {
    test::TTestHost host;
    const std::string right = UserPassword(*ReadInProcess(host, setup));
    return right == "9999" ? "9998" : "9999";
}

TEST(CliPassword, OneNothingTakesOrNoneAtAllEndsTheCommandBeforeTheLinkOpens) {
    TSim sim(SimArguments(ExchangeSetup(0x0220, 1)) + QStringList{"--no-udp", "--no-pty", "--log"});
    ASSERT_TRUE(sim.Ready()) << sim.Errors();
    test::TTempDir dir;
    const auto out = dir / "x.cfg";
    const QStringList read = QStringList{"read"} + sim.Link(TTransport::Tcp) + Quick + QStringList{"--out", Q(out)};
    const QStringList write =
        QStringList{"write"} + sim.Link(TTransport::Tcp) + Quick + QStringList{"--in", Q(dir / "site.cfg")};
    struct TCase {
        QStringList Arguments;
        int Exit;
        std::string Said;
    };
    const std::string never = "access refused: no configuration takes this password";
    const TCase cases[] = {
        {read + QStringList{"--password", "12345"}, 3, never}, // too long
        {read + QStringList{"--password", "1a#"}, 3, never},   // neither symbols nor a service code
        {write + QStringList{"--password", "12345", "--supervisor"}, 3, never},
        {read, 2, "no password given, and no terminal to ask for it on"}, // stdin is closed, not a terminal
        {write, 2, "no password given, and no terminal to ask for it on"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const TCliRun run = RunCli(c.Arguments);
        EXPECT_EQ(run.ExitCode, c.Exit);
        EXPECT_TRUE(Has(run.Err, c.Said)) << run.Err;
        EXPECT_EQ(Has(run.Err, "Try 'zelvo-cli --help'."), c.Exit == 2) << run.Err;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    EXPECT_EQ(sim.Stop(), 0);
    EXPECT_FALSE(Has(sim.Errors(), "tcp >")) << "a request was sent";
}

// A password kept out of the process list: from a file's first line or from the environment.
TEST(CliPassword, AFileOrTheEnvironmentGivesThePasswordOutOfSight) {
    const sim::TExchangeSetup setup = ExchangeSetup(0x0220, 1);
    TSim sim(SimArguments(setup) + QStringList{"--no-udp", "--no-pty"});
    ASSERT_TRUE(sim.Ready()) << sim.Errors();
    test::TTempDir dir;
    const auto out = dir / "x.cfg";
    const QStringList read = QStringList{"read"} + sim.Link(TTransport::Tcp) + Quick + QStringList{"--out", Q(out)};
    test::TTestHost host;
    const std::string right = UserPassword(*ReadInProcess(host, setup));

    test::WriteBytes(dir / "right", right + "\r\n"); // written on Windows
    const TCliRun fromFile = RunCli(read + QStringList{"--password-file", Q(dir / "right")});
    EXPECT_EQ(fromFile.ExitCode, 0) << fromFile.Err;
    EXPECT_TRUE(std::filesystem::exists(out));

    test::WriteBytes(dir / "never", "12345\n");
    EXPECT_EQ(RunCli(read + QStringList{"--password-file", Q(dir / "never")}).ExitCode, 3);
    const TCliRun missing = RunCli(read + QStringList{"--password-file", Q(dir / "missing")});
    EXPECT_EQ(missing.ExitCode, 4);
    EXPECT_TRUE(Has(missing.Err, "the password file cannot be read")) << missing.Err;

    qputenv("ZELVO_PASSWORD", "12345");
    EXPECT_EQ(RunCli(read).ExitCode, 3);
    // --password, when given, comes first.
    EXPECT_EQ(RunCli(read + QStringList{"--password", QString::fromStdString(right)}).ExitCode, 0);
    qunsetenv("ZELVO_PASSWORD");
}

TEST(CliFiles, AFileThatIsNoConfigurationIsRefusedInTheSameWordsByEveryCommand) {
    test::TTempDir dir;
    const auto converted = dir / "converted.cfg";
    for (const auto& [name, bytes] : {std::pair{"junk.cfg", "hello, world"}, std::pair{"empty.cfg", ""}}) {
        SCOPED_TRACE(name);
        const auto path = dir / name;
        test::WriteBytes(path, bytes);
        const std::string said = "zelvo-cli: " + path.string() + ": The file is not a configuration file.\n";
        // The write never gets as far as its link, which leads nowhere.
        const QStringList commands[] = {
            {"info", Q(path)},
            {"convert", Q(path), Q(converted), "--password", "1234"},
            {"write", "--tcp", "127.0.0.1:1", "--in", Q(path), "--password", "1234"},
        };
        for (const QStringList& command : commands) {
            SCOPED_TRACE(command.first().toStdString());
            const TCliRun run = RunCli(command);
            EXPECT_EQ(run.ExitCode, 4);
            EXPECT_EQ(run.Err, said);
            EXPECT_TRUE(run.Out.empty()) << run.Out;
        }
        EXPECT_FALSE(std::filesystem::exists(converted));
    }
}

TEST(CliFiles, AConfigurationFileThatCannotBeWrittenIsSaidSoAndNothingIsWritten) {
    const std::string text = "The configuration file could not be written:";
    test::TTempDir dir;
    const auto nowhere = dir / "no-such-folder" / "x.cfg";
    const auto taken = dir / "taken.cfg";
    std::filesystem::create_directory(taken);
    {
        // A read is refused before the link opens.
        TSim sim(SimArguments(ExchangeSetup(0x0220, 1)) + QStringList{"--no-udp", "--no-pty", "--log"});
        ASSERT_TRUE(sim.Ready()) << sim.Errors();
        for (const auto& [out, why] : {std::pair{nowhere, "no such folder"}, std::pair{taken, "a folder"}}) {
            SCOPED_TRACE(out.filename().string());
            const TCliRun run = RunCli(QStringList{"read"} + sim.Link(TTransport::Tcp) + Quick +
                                       QStringList{"--out", Q(out), "--password", "1234"});
            EXPECT_EQ(run.ExitCode, 4);
            EXPECT_TRUE(Has(run.Err, "zelvo-cli: " + text + " " + out.string() + ": " + why)) << run.Err;
        }
        EXPECT_EQ(sim.Stop(), 0);
        EXPECT_FALSE(Has(sim.Errors(), "tcp >")) << "a request was sent";
    }
    // A save that fails after the file was loaded gives the system's reason after the text.
    const auto oldest = dir / "old.cfg";
    test::WriteBytes(oldest, test::TOldestFile().Text());
    const TCliRun convert = RunCli({"convert", Q(oldest), Q(nowhere), "--password", "1357", "--supervisor"});
    EXPECT_EQ(convert.ExitCode, 4);
    EXPECT_TRUE(Has(convert.Err, text + " " + nowhere.string() + ": ")) << convert.Err;
    EXPECT_FALSE(std::filesystem::exists(nowhere.parent_path()));
    EXPECT_TRUE(std::filesystem::is_empty(taken));
    EXPECT_EQ(FilesIn(dir.Path()), 2u); // the oldest file and the folder in the way
}

TEST(CliRead, AReadThatFailsOrIsRefusedLeavesTheFileThatWasThere) {
    const sim::TExchangeSetup setup = ExchangeSetup(0x0220, 3);
    struct TCase {
        const char* Name;
        QStringList Faults;
        QString Password;
        int Exit;
    };
    const TCase cases[] = {
        {"silent exchange", {"--drop", "1"}, "1234", 1},
        {"password refused after the read", {}, WrongPassword(setup), 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSim sim(SimArguments(setup) + c.Faults + QStringList{"--no-udp", "--no-pty"});
        ASSERT_TRUE(sim.Ready()) << sim.Errors();
        test::TTempDir dir;
        const auto out = dir / "site.cfg";
        test::WriteBytes(out, "an earlier read");
        const TCliRun run = RunCli(QStringList{"read"} + sim.Link(TTransport::Tcp) +
                                   QStringList{"--interval", "2", "--timeout", "40", "--retries", "1", "--out", Q(out),
                                               "--password", c.Password});
        EXPECT_EQ(run.ExitCode, c.Exit) << run.Err;
        EXPECT_EQ(test::ReadBytes(out), "an earlier read");
        EXPECT_EQ(FilesIn(dir.Path()), 1u); // no temporary file either
    }
}

TEST(CliPrograms, HelpAndVersionGoToStandardOutput) {
    const std::pair<QString, std::string> programs[] = {{ZELVO_CLI_PROGRAM, "zelvo-cli"},
                                                        {ZELVO_SIM_PROGRAM, "zelvo-sim"}};
    for (const auto& [program, name] : programs) {
        SCOPED_TRACE(name);
        const TCliRun help = RunCli({"--help"}, program);
        EXPECT_EQ(help.ExitCode, 0);
        EXPECT_TRUE(Has(help.Out, "--version")) << help.Out;
        EXPECT_TRUE(help.Err.empty()) << help.Err;
        const TCliRun version = RunCli({"--version"}, program);
        EXPECT_EQ(version.ExitCode, 0);
        EXPECT_EQ(version.Out, name + " " + ProgramVersionFull + "\n");
        EXPECT_TRUE(version.Err.empty()) << version.Err;
    }
}

// A line neither program can read ends with the usage exit code and a message that names the
// option. Every simulator line here fails before it serves anything.
TEST(CliPrograms, AnUnknownOptionOrAMissingOrWrongValueIsAUsageErrorNamingTheOption) {
    struct TCase {
        QString Program;
        QStringList Arguments;
        std::string Said;
    };
    const TCase cases[] = {
        {ZELVO_CLI_PROGRAM, {"identify", "--tcp", "127.0.0.1:1", "--bogus=1"}, "zelvo-cli: unknown option --bogus\n"},
        {ZELVO_CLI_PROGRAM, {"info", "a.cfg", "-x"}, "zelvo-cli: unknown option -x\n"},
        {ZELVO_CLI_PROGRAM, {"identify", "--tcp", "127.0.0.1:1", "--retries"}, "zelvo-cli: --retries needs a value\n"},
        {ZELVO_CLI_PROGRAM,
         {"read", "--tcp", "127.0.0.1:1", "--out", "x.cfg", "--supervisor=1"},
         "zelvo-cli: --supervisor takes no value\n"},
        {ZELVO_CLI_PROGRAM,
         {"identify", "--udp", "127.0.0.1:1", "--interval", "1e3"},
         "zelvo-cli: --interval 1e3: expected a number from 1 to 10000\n"},
        {ZELVO_SIM_PROGRAM, {"--no-pty", "--bogus"}, "zelvo-sim: Unknown option 'bogus'.\n"},
        {ZELVO_SIM_PROGRAM, {"--no-pty", "--drop"}, "zelvo-sim: Missing value after '--drop'.\n"},
        {ZELVO_SIM_PROGRAM,
         {"--no-pty", "--drop", "-1"},
         "zelvo-sim: --drop -1: expected a number from 0 to 1000000\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const TCliRun run = RunCli(c.Arguments, c.Program);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_TRUE(Has(run.Err, c.Said)) << run.Err;
        EXPECT_TRUE(run.Out.empty()) << run.Out;
    }
}

// zelvo-cli's help and version stand in for the command wherever they are on the line; only an
// option before them whose value is wrong ends the line first, as it would without them.
TEST(CliPrograms, TheHelpOrTheVersionAnywhereOnTheLineIsShown) {
    const std::string version = std::string("zelvo-cli ") + ProgramVersionFull + "\n";
    struct TCase {
        QStringList Arguments;
        int Exit;
        std::string Said; // the start of standard output, or a part of standard error
    };
    const TCase cases[] = {
        {{"help"}, 0, "Usage:\n"},
        {{"version"}, 0, version},
        {{"-V", "--bogus"}, 0, version},
        {{"read", "--help"}, 0, "Usage:\n"},
        {{"info", "a.cfg", "-V"}, 0, version},
        {{"read", "--bogus", "--help"}, 0, "Usage:\n"},
        {{"identify", "--tcp", "127.0.0.1", "--help"}, 2, "--tcp 127.0.0.1: expected HOST:PORT"},
        {{"identify", "--retries", "--help"}, 2, "--retries --help: expected a number"}, // the value, not the help
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const TCliRun run = RunCli(c.Arguments);
        EXPECT_EQ(run.ExitCode, c.Exit);
        if (c.Exit == 0)
            EXPECT_EQ(run.Out.rfind(c.Said, 0), 0u) << run.Out;
        else
            EXPECT_TRUE(Has(run.Err, c.Said)) << run.Err;
    }
    // The help lists every option with what it does, the defaults quoted from the link settings.
    const std::string help = RunCli({"--help"}).Out;
    for (const char* line : {"  --serial DEVICE[:BAUD,P,D,S]  a serial line (default 19200,N,8,1)\n",
                             "  --timeout MS                  answer time-out (default 2000, on UDP 3000)\n",
                             "  --password PWD                the password, shown to all in the process list\n",
                             "  --password-file FILE          ", "  --supervisor   ", "  -V, --version   "})
        EXPECT_TRUE(Has(help, line)) << line << "\n" << help;
    EXPECT_TRUE(Has(RunCli({"--help"}, ZELVO_SIM_PROGRAM).Out, "zelvo-sim [options]"));
}

TEST(CliProgress, AwayFromATerminalEachBlockHasOneLineAndNoCarriageReturn) {
    const sim::TExchangeSetup setup = ExchangeSetup(0x0220, 11);
    test::TTestHost host;
    const std::string password = UserPassword(*ReadInProcess(host, setup));
    // Lost answers make repetitions, which a terminal would show by rewriting the line.
    TSim sim(SimArguments(setup) + QStringList{"--no-udp", "--no-pty", "--drop", "15"});
    ASSERT_TRUE(sim.Ready()) << sim.Errors();
    test::TTempDir dir;
    const TCliRun run = RunCli(QStringList{"read"} + sim.Link(TTransport::Tcp) +
                               QStringList{"--interval", "2", "--timeout", "100", "--retries", "8", "--out",
                                           Q(dir / "read.cfg"), "--password", QString::fromStdString(password)});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Err.find('\r'), std::string::npos);
    EXPECT_TRUE(Has(run.Err, "(retry")) << run.Err;
    const std::vector<std::string> lines = LinesOf(run.Err);
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), lines.size()) << run.Err;
    // The caption, one line per position of the read, the end, and the report of the save.
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(Sequence::ReadEnd - Sequence::ReadFirst) + 3) << run.Err;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.rfind("Internal lines", 0) == 0; // a block of one part per line
                            }),
              1)
        << run.Err;
}

} // namespace
} // namespace zelvo::e2e
