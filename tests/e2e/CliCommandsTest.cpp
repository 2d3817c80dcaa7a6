// zelvo-cli's other commands and its failures: identification, file information and
// conversion, a silent exchange, refused passwords, damaged files, unreachable links and
// command lines it cannot use. Each failure ends with one clear line and its exit code.
#include <gtest/gtest.h>

#include <QFile>

#include "E2eSupport.h"
#include "config/Symbols.h"
#include "config/Version.h"
#include "file/ConfigFile.h"
#include "support/FileBytes.h"
#include "support/TOldestFile.h"
#include "support/TTempDir.h"

namespace zelvo::e2e {
namespace {

// ReadBytes and WriteBytes deal in strings, while RecordStarts, Resealed and the byte helpers take
// vectors, so these two copy the bytes one for one between the forms.
std::vector<std::uint8_t> AsVector(const std::string& bytes) {
    return {bytes.begin(), bytes.end()};
}
std::string AsString(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// The time-out of 2000 is the default the help lists for TCP; only the interval is shortened.
const QStringList Quick = {"--interval", "2", "--timeout", "2000"};

// A saved configuration of the test exchange at the given level, and its password.
struct TSavedFile {
    // The members are built before this body runs, in the order they are declared, so Path already
    // points into Dir when SaveImage writes to it. The password chosen matches the level written
    // into the image: a supervisor file needs the supervisor password.
    TSavedFile(std::uint16_t version = 0x0220, std::uint8_t level = Access::User) {
        const auto image = ReadInProcess(Host, ExchangeSetup(version, 41));
        image->AccessLevel = level;
        SaveImage(Host, *image, Path);
        Password = level == Access::Supervisor ? SupervisorPassword(*image) : UserPassword(*image);
    }
    test::TTestHost Host;
    test::TTempDir Dir;
    // Path uses Dir, so Dir must stay declared above it or Path would be built from an empty
    // folder.
    std::filesystem::path Path = Dir / "site.cfg";
    std::string Password;
};

TEST(CliIdentify, PrintsTheSoftwareAndTheLineCounts) {
    // The same line counts are expected for all three versions; the seven-line output below must
    // match exactly, spacing included.
    for (const std::uint16_t version : {0x0220, 0x0174, 0x0165}) {
        SCOPED_TRACE(VersionText(version));
        TSim sim(SimArguments(ExchangeSetup(version, 1)) + QStringList{"--no-udp", "--no-pty"});
        ASSERT_TRUE(sim.Ready()) << sim.Errors();
        const TCliRun run = RunCli(QStringList{"identify"} + sim.Link(TTransport::Tcp) + Quick);
        // ASSERT rather than EXPECT, so a failed run stops before its empty output is compared.
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        // Software below 1.70 counts its telephones apart; the count shown includes them.
        EXPECT_EQ(run.Out, "software        " + VersionText(version) +
                               "\n"
                               "internal lines  12\n"
                               "system phones   2\n"
                               "external lines  4\n"
                               "E&M lines       2\n"
                               "GSM lines       2\n"
                               "ISDN channels   2\n");
    }
}

TEST(CliSilentExchange, EndsWithTheTimeOutTextAndNoFile) {
    // Unlike the other tests, the simulator keeps UDP and the pseudo-terminal here, because the
    // loop below reads over all three links.
    TSim sim(SimArguments(ExchangeSetup(0x0220, 1)) + QStringList{"--drop", "1"});
    ASSERT_TRUE(sim.Ready()) << sim.Errors();
    test::TTempDir dir;
    // A time-out of 40 with one retry keeps each of the three failing reads short, since no answer
    // ever comes.
    const QStringList timing = {"--interval", "2", "--timeout", "40", "--retries", "1"};
    for (const TTransport transport : {TTransport::Tcp, TTransport::Udp, TTransport::Pty}) {
        SCOPED_TRACE(NameOf(transport));
        const auto path = dir / "never.cfg";
        const TCliRun run = RunCli(QStringList{"read"} + sim.Link(transport) + timing +
                                   QStringList{"--out", Q(path), "--password", "1234"});
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_TRUE(Has(run.Err, "zelvo-cli: read failed: The exchange does not answer.")) << run.Err;
        // The same path is used on each pass and must still be missing afterwards, so none of the
        // three transports leaves a partial file.
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    // A copy of the program without its language file names the text by its id.
    const auto copy = dir / "zelvo-cli";
    ASSERT_TRUE(QFile::copy(ZELVO_CLI_PROGRAM, Q(copy)));
    // The copy is run through identify rather than read, and it still ends with exit code 1, as
    // the translated failure does.
    const TCliRun run = RunCli(QStringList{"identify"} + sim.Link(TTransport::Tcp) + timing, Q(copy));
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(Has(run.Err, "identify failed: [text 2017]")) << run.Err;
}

// An identification without the end of its capacity header would size the configuration by
// line counts that never came: it is no answer, and nothing is saved.
TEST(CliShortIdentification, EndsAsNoAnswerAndNoFile) {
    // The simulator is asked to cut its identification inside the capacity header, so every read
    // gets an answer that is too short.
    TSim sim(SimArguments(ExchangeSetup(0x0220, 1)) + QStringList{"--identity-header", "3"});
    ASSERT_TRUE(sim.Ready()) << sim.Errors();
    test::TTempDir dir;
    const QStringList timing = {"--interval", "2", "--timeout", "40", "--retries", "1"};
    struct Case {
        TTransport Transport;
        const char* Text;
    };
    // TCP waits for the rest of an answer whose length it knows, which never comes; the
    // framed transports hand the short answer on, and it is refused.
    for (const Case c : {Case{TTransport::Tcp, "The exchange does not answer."},
                         Case{TTransport::Udp, "The exchange answers, but none of its answers was accepted."}}) {
        SCOPED_TRACE(NameOf(c.Transport));
        const auto path = dir / "short.cfg";
        // The failure must come from the answer itself and never reach the password check, which
        // is why any password serves here.
        const TCliRun run = RunCli(QStringList{"read"} + sim.Link(c.Transport) + timing +
                                   QStringList{"--out", Q(path), "--password", "1234"});
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_TRUE(Has(run.Err, std::string("zelvo-cli: read failed: ") + c.Text)) << run.Err;
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

TEST(CliInfo, DescribesAFileAndSaysWhenItIsDamaged) {
    TSavedFile saved(0x0174, Access::Supervisor);
    const std::string bytes = test::ReadBytes(saved.Path);
    // The record count is taken from the same bytes through InspectFileBytes rather than written
    // as a number, so the expected text follows whatever the saver produced.
    const TFileInfo expected =
        InspectFileBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    const TCliRun good = RunCli({"info", Q(saved.Path)});
    EXPECT_EQ(good.ExitCode, 0) << good.Err;
    // Files are saved under the program's own version, whatever exchange they came from.
    EXPECT_EQ(good.Out, "file            " + saved.Path.string() +
                            "\n"
                            "format          ZX 3 (current)\n"
                            "software        " +
                            VersionText(ProgramVersionWord()) +
                            "\n"
                            "internal lines  12\n"
                            "system phones   2\n"
                            "external lines  4\n"
                            "E&M lines       2\n"
                            "GSM lines       2\n"
                            "ISDN channels   2\n"
                            "level           supervisor\n"
                            "records         " +
                            std::to_string(expected.Records) +
                            "\n"
                            "checksum        good\n");

    struct TDamage {
        const char* Name;
        std::string Bytes;
        std::string Said;
    };
    std::string changed = bytes;
    // Flipping the lowest bit of the middle byte, for example byte 500 of a 1000-byte file, keeps
    // the length and the header intact, so only the checksum can catch it.
    changed[bytes.size() / 2] ^= 0x01;
    const TDamage damages[] = {
        {"one byte changed", changed, "damaged: the checksum does not match"},
        {"cut inside the header", bytes.substr(0, 8), "cut short before the end of its header"},
        {"not a configuration", "hello, world", "not a configuration file"},
    };
    for (const TDamage& damage : damages) {
        SCOPED_TRACE(damage.Name);
        const auto path = saved.Dir / "damaged.cfg";
        test::WriteBytes(path, damage.Bytes);
        const TCliRun run = RunCli({"info", Q(path)});
        EXPECT_EQ(run.ExitCode, 4);
        EXPECT_TRUE(Has(run.Err, damage.Said)) << run.Err;
    }
    // A missing file gives exit code 4 too, the same code as a damaged one.
    const TCliRun missing = RunCli({"info", Q(saved.Dir / "missing.cfg")});
    EXPECT_EQ(missing.ExitCode, 4);
    EXPECT_TRUE(Has(missing.Err, "cannot be opened")) << missing.Err;
}

TEST(CliInfo, FilesOfRecordsBelow170CountTheirInternalLinesAsTheHeaderHoldsThem) {
    TData image(TImageVariant::Full);
    auto header = image.Table(TTableId::CapacityHeader);
    header[2] = 40;
    header[3] = 6;
    std::vector<std::uint8_t> current = BuildFileBytes(image);
    // The bytes are changed after BuildFileBytes, so the file must be resealed below or info would
    // refuse it as damaged.
    current[4] = 0x01; // saved by software 1.65
    current[5] = 0x65;
    current = test::Resealed(current);
    // The same resealed bytes are also turned into the two older formats, so each of the three
    // loaders must read the header the same way.
    const std::pair<const char*, std::vector<std::uint8_t>> files[] = {
        {"ZX 3", current},
        {"ZX 2", test::AsFormat2(current, true)},
        {"ZC 2", test::AsFormat2(current, false)},
    };
    test::TTempDir dir;
    for (const auto& [format, bytes] : files) {
        SCOPED_TRACE(format);
        const auto path = dir / "older.cfg";
        test::WriteBytes(path, AsString(bytes));
        const TCliRun run = RunCli({"info", Q(path)});
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_TRUE(Has(run.Out, std::string("format          ") + format)) << run.Out;
        EXPECT_TRUE(Has(run.Out, "software        1.65\n")) << run.Out;
        EXPECT_TRUE(Has(run.Out, "internal lines  40\n")) << run.Out;
        EXPECT_TRUE(Has(run.Out, "system phones   6\n")) << run.Out;
    }
}

TEST(CliFiles, FilesWhoseRecordsDoNotWalkToTheTrailerAreRefused) {
    TSavedFile saved;
    const std::vector<std::uint8_t> good = AsVector(test::ReadBytes(saved.Path));
    // At least three records are needed, so that record 1 and the last record are different ones
    // from record 0.
    const std::vector<std::size_t> starts = test::RecordStarts(good);
    ASSERT_GT(starts.size(), 2u);
    // Each one passes its checksum: the format byte lies outside it, and the lengths are resealed.
    auto changed = [&](std::size_t at, std::uint8_t value) {
        auto bytes = good;
        bytes[at] = value;
        return bytes;
    };
    // The length is written as 16 bits, little-endian, at the start of the record; resealing then
    // makes the checksum agree, so only the walk through the records can reject the file.
    auto withLength = [&](std::size_t record, std::size_t length) {
        auto bytes = good;
        SetLe16(bytes, starts[record], static_cast<std::uint16_t>(length));
        return test::Resealed(bytes);
    };
    const std::size_t last = starts.size() - 1;
    const std::pair<const char*, std::vector<std::uint8_t>> damages[] = {
        {"format 2", changed(2, 2)},
        {"format 4", changed(2, 4)},
        {"record length 0", withLength(0, 0)},
        {"record length 4", withLength(1, 4)},
        {"record length 260", withLength(1, 260)},
        {"last record past the trailer", withLength(last, GetLe16(good, starts[last]) + 1u)},
    };
    for (const auto& [name, bytes] : damages) {
        SCOPED_TRACE(name);
        const auto path = saved.Dir / "damaged.cfg";
        const auto converted = saved.Dir / "converted.cfg";
        test::WriteBytes(path, AsString(bytes));
        const TCliRun convert =
            RunCli({"convert", Q(path), Q(converted), "--password", QString::fromStdString(saved.Password)});
        EXPECT_EQ(convert.ExitCode, 4) << convert.Err;
        EXPECT_TRUE(Has(convert.Err, "The configuration file is damaged")) << convert.Err;
        EXPECT_FALSE(std::filesystem::exists(converted));
        const TCliRun info = RunCli({"info", Q(path)});
        EXPECT_EQ(info.ExitCode, 4) << info.Out;
        EXPECT_TRUE(Has(info.Err, "damaged")) << info.Err;
    }
}

TEST(CliConvert, TheOldestLayoutBecomesACurrentFile) {
    test::TTempDir dir;
    const auto oldest = dir / "OLD.CFG";
    test::WriteBytes(oldest, test::TOldestFile().Text());
    // Info must accept the oldest layout before any conversion, reporting 6 internal lines.
    const TCliRun described = RunCli({"info", Q(oldest)});
    EXPECT_EQ(described.ExitCode, 0);
    EXPECT_TRUE(Has(described.Out, "format          ZC 1 (oldest layout")) << described.Out;
    EXPECT_TRUE(Has(described.Out, "internal lines  6\n")) << described.Out;

    const auto converted = dir / "new.cfg";
    // Refused without the right password, and then nothing is written; without any password
    // and no terminal to ask on, the command line is not enough.
    const TCliRun refused = RunCli({"convert", Q(oldest), Q(converted), "--password", "1357"});
    // The same password is accepted once --supervisor is given, so 1357 is refused here only
    // because it is not the user password.
    EXPECT_EQ(refused.ExitCode, 3) << refused.Err;
    EXPECT_TRUE(Has(refused.Err, "access refused")) << refused.Err;
    // The test's standard input is no terminal, so a missing password is a usage error with exit
    // code 2, not a refusal with code 3.
    const TCliRun unasked = RunCli({"convert", Q(oldest), Q(converted)});
    EXPECT_EQ(unasked.ExitCode, 2) << unasked.Err;
    EXPECT_TRUE(Has(unasked.Err, "no password given")) << unasked.Err;
    EXPECT_FALSE(std::filesystem::exists(converted));

    const TCliRun run = RunCli({"convert", Q(oldest), Q(converted), "--password", "1357", "--supervisor"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const TCliRun info = RunCli({"info", Q(converted)});
    EXPECT_EQ(info.ExitCode, 0);
    EXPECT_TRUE(Has(info.Out, "format          ZX 3 (current)\n")) << info.Out;
    EXPECT_TRUE(Has(info.Out, "level           supervisor\n")) << info.Out;
    // At the user level (the oldest layout keeps no user password: the factory one stands) a
    // file saved at the supervisor's is not overwritten unasked, and nobody is there to answer.
    const std::string before = test::ReadBytes(converted);
    // 4629 is accepted as the user password, since the exit is 4 from the refused overwrite and
    // not 3 from the password.
    const TCliRun again = RunCli({"convert", Q(oldest), Q(converted), "--password", "4629"});
    EXPECT_EQ(again.ExitCode, 4) << again.Err;
    EXPECT_TRUE(Has(again.Err, "This file was saved at supervisor level.")) << again.Err;
    EXPECT_TRUE(Has(again.Err, "not overwritten")) << again.Err;
    // The file saved at supervisor level must be left exactly as it was.
    EXPECT_EQ(test::ReadBytes(converted), before);

    test::TTestHost host;
    // Loading the converted file back checks the content and not just the header that info reads:
    // it must still hold 6 internal lines, and the first line's number must be "11".
    const auto image = LoadImage(host, converted, "1357", true);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->InternalLineCount(), 6u);
    EXPECT_EQ(CodesToText(image->Record(TTableId::InternalLineNumbers, 0), 4), "11");
}

TEST(CliTerminal, AsksForThePasswordTwiceWithoutEchoAndWhetherToOverwrite) {
    test::TTempDir dir;
    const auto oldest = dir / "old.cfg";
    test::WriteBytes(oldest, test::TOldestFile().Text());
    const auto converted = dir / "new.cfg";
    const std::string prompt = "Enter the password for this configuration: (supervisor) ";

    const TCliRun twice =
        RunOnTerminal({"convert", Q(oldest), Q(converted), "--supervisor"}, {{prompt, "9999"}, {prompt, "9998"}});
    EXPECT_EQ(twice.ExitCode, 3) << twice.Err;
    EXPECT_TRUE(Has(twice.Err, "Not accepted; one more try.")) << twice.Err;
    EXPECT_FALSE(std::filesystem::exists(converted));

    const TCliRun second =
        RunOnTerminal({"convert", Q(oldest), Q(converted), "--supervisor"}, {{prompt, "9999"}, {prompt, "1357"}});
    EXPECT_EQ(second.ExitCode, 0) << second.Err;
    // Neither the prompt nor anything else may print the accepted password back.
    EXPECT_FALSE(Has(second.Err, "1357")) << "the password was echoed: " << second.Err;
    ASSERT_TRUE(std::filesystem::exists(converted));

    // At the user level over a file saved at the supervisor's, the terminal is asked first.
    const TCliRun overwrite =
        RunOnTerminal({"convert", Q(oldest), Q(converted), "--password", "4629"}, {{"Overwrite it? [y/N] ", "y"}});
    EXPECT_EQ(overwrite.ExitCode, 0) << overwrite.Err;
    // Byte 3 of the file holds its access level, so after the confirmed overwrite it reads as the
    // user level.
    EXPECT_EQ(test::ReadBytes(converted).at(3), static_cast<char>(Access::User));
}

TEST(CliUsage, CommandLinesItCannotUseExitWithUsage) {
    // Each line ends before any link opens, with exit code 2, the help hint and nothing on
    // standard output. The empty line, an unknown command and a port above 65535 fall among them.
    const QStringList cases[] = {
        {},
        {"frobnicate"},
        {"read", "--out", "x.cfg"},                                   // no link
        {"read", "--tcp", "127.0.0.1:1"},                             // no file
        {"read", "--tcp", "127.0.0.1", "--out", "x.cfg"},             // no port
        {"read", "--tcp", "127.0.0.1:70000", "--out", "x.cfg"},       // no such port
        {"identify", "--tcp", "127.0.0.1:1", "--udp", "127.0.0.1:1"}, // two links
        {"identify", "--serial", "/dev/ttyS0:12345"},                 // no such line speed
        {"identify", "--serial", "/dev/ttyS0:19200,X,8,1"},           // no such parity
        {"identify", "--tcp", "127.0.0.1:1", "--timeout", "0"},
        {"identify", "--tcp", "127.0.0.1:1", "--retries"},
        {"identify", "--tcp", "127.0.0.1:1", "--bogus"},
        {"identify", "--tcp", "127.0.0.1:1", "--password", "1234"}, // identify asks no password
        {"write", "--tcp", "127.0.0.1:1", "--out", "x.cfg"},
        {"info"},
        {"info", "a.cfg", "b.cfg"},
        {"info", "a.cfg", "--tcp", "127.0.0.1:1"},
        {"convert", "a.cfg"},
        {"convert", "a.cfg", "b.cfg", "--password", "1", "--password", "2"},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const TCliRun run = RunCli(arguments);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_TRUE(Has(run.Err, "Try 'zelvo-cli --help'.")) << run.Err;
        EXPECT_TRUE(run.Out.empty());
    }
    // The help must still work, and it must show the read command's form.
    const TCliRun help = RunCli({"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_TRUE(Has(help.Out, "zelvo-cli read     LINK --out FILE.cfg")) << help.Out;
}

TEST(CliRefusal, AWrongPasswordWritesNoFileAndSendsNothing) {
    TSavedFile saved;
    const QStringList exchange = SimArguments(ExchangeSetup(0x0220, 41)) + QStringList{"--no-udp", "--no-pty", "--log"};
    {
        TSim sim(exchange);
        ASSERT_TRUE(sim.Ready()) << sim.Errors();
        const auto out = saved.Dir / "read.cfg";
        // Whichever of 9999 and 9998 differs from the real password is used, so the password is
        // wrong whatever the file holds.
        const QString wrong = saved.Password == "9999" ? "9998" : "9999";
        const TCliRun read = RunCli(QStringList{"read"} + sim.Link(TTransport::Tcp) + Quick +
                                    QStringList{"--out", Q(out), "--password", wrong});
        // The read gets exit code 3 and leaves no file at the --out path.
        EXPECT_EQ(read.ExitCode, 3) << read.Err;
        EXPECT_TRUE(Has(read.Err, "access refused: the password was not accepted")) << read.Err;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    TSim sim(exchange);
    ASSERT_TRUE(sim.Ready()) << sim.Errors();
    // The user's password with the supervisor entry chosen is refused as well.
    const TCliRun write = RunCli(
        QStringList{"write"} + sim.Link(TTransport::Tcp) + Quick +
        QStringList{"--in", Q(saved.Path), "--password", QString::fromStdString(saved.Password), "--supervisor"});
    EXPECT_EQ(write.ExitCode, 3) << write.Err;
    EXPECT_EQ(sim.Stop(), 0);
    // The simulator's log holds no "tcp >" line, so the write was refused before it sent any
    // request.
    EXPECT_FALSE(Has(sim.Errors(), "tcp >")) << "a refused write sent requests";
}

TEST(CliFiles, ADamagedOrOldestFileIsNotWritten) {
    TSavedFile saved;
    TSim sim(SimArguments(ExchangeSetup(0x0220, 41)) + QStringList{"--no-udp", "--no-pty", "--log"});
    ASSERT_TRUE(sim.Ready()) << sim.Errors();
    std::string bytes = test::ReadBytes(saved.Path);
    // Flipping one bit of byte 100 leaves the length as it was, so the file loads far enough to
    // fail its checksum.
    bytes[100] ^= 0x40;
    const auto damaged = saved.Dir / "damaged.cfg";
    test::WriteBytes(damaged, bytes);
    const auto oldest = saved.Dir / "old.cfg";
    test::WriteBytes(oldest, test::TOldestFile().Text());
    struct TFileCase {
        std::filesystem::path Path;
        std::string Said;
    };
    const TFileCase cases[] = {
        {damaged, "The configuration file is damaged (checksum error)."},
        {oldest, "convert it first: zelvo-cli convert"},
        {saved.Dir / "missing.cfg", "missing.cfg"},
    };
    for (const TFileCase& c : cases) {
        SCOPED_TRACE(c.Path.filename().string());
        const TCliRun run =
            RunCli(QStringList{"write"} + sim.Link(TTransport::Tcp) + Quick +
                   QStringList{"--in", Q(c.Path), "--password", QString::fromStdString(saved.Password)});
        EXPECT_EQ(run.ExitCode, 4);
        EXPECT_TRUE(Has(run.Err, c.Said)) << run.Err;
    }
    // A read whose file could not be saved anywhere does not start.
    const TCliRun read = RunCli(QStringList{"read"} + sim.Link(TTransport::Tcp) + Quick +
                                QStringList{"--out", Q(saved.Dir / "no" / "such.cfg"), "--password", "1"});
    EXPECT_EQ(read.ExitCode, 4);
    EXPECT_TRUE(Has(read.Err, "no such folder")) << read.Err;
    EXPECT_EQ(sim.Stop(), 0);
    // One "tcp >" check covers all four commands, because they share a simulator whose log is read
    // only after it stops.
    EXPECT_FALSE(Has(sim.Errors(), "tcp >")) << "requests were sent";
}

TEST(CliFiles, AFileOfOtherHardwareIsRefusedByTheExchange) {
    TSavedFile saved;
    sim::TExchangeSetup other = ExchangeSetup(0x0220, 41);
    // Only the external-line count differs from the setup the file was saved from, so what refuses
    // the file is the hardware comparison on the exchange.
    other.ExternalLines = 6;
    TSim sim(SimArguments(other) + QStringList{"--no-udp", "--no-pty"});
    ASSERT_TRUE(sim.Ready()) << sim.Errors();
    const TCliRun run =
        RunCli(QStringList{"write"} + sim.Link(TTransport::Tcp) + Quick +
               QStringList{"--in", Q(saved.Path), "--password", QString::fromStdString(saved.Password)});
    // This comes from the link with exit code 1, not from the file with code 4, since the exchange
    // is the one that refuses.
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(Has(run.Err, "write failed: The exchange's hardware differs from the configuration")) << run.Err;
}

TEST(CliLinks, UnreachableLinksEndWithTheReason) {
    QString closedPort;
    {
        // The simulator lives only inside this block, so once it stops nothing listens on its TCP
        // port. Element 1 of Link is the address that follows --tcp.
        TSim gone(SimArguments(ExchangeSetup(0x0220, 1)) + QStringList{"--no-udp", "--no-pty"});
        ASSERT_TRUE(gone.Ready());
        closedPort = gone.Link(TTransport::Tcp)[1];
    }
    const TCliRun refused = RunCli(QStringList{"identify", "--tcp", closedPort} + Quick);
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_TRUE(Has(refused.Err, "identify failed: cannot connect to " + closedPort.toStdString())) << refused.Err;

    // A read ends on the socket's word, not after waiting out time-outs: the progress shows the
    // reason and no repetition, and the file that was there stays as it was.
    test::TTempDir dir;
    const auto out = dir / "kept.cfg";
    test::WriteBytes(out, "an earlier read");
    // With a time-out of 20000 and 5 retries, a read that waited out its time-outs would take
    // minutes. The run must stop on the refused connection, without any "(retry" in its progress.
    const QStringList patient = {"--interval", "2", "--timeout", "20000", "--retries", "5"};
    const TCliRun read =
        RunCli(QStringList{"read", "--tcp", closedPort, "--out", Q(out), "--password", "1234"} + patient);
    EXPECT_EQ(read.ExitCode, 1);
    EXPECT_TRUE(Has(read.Err, "The exchange cannot be reached:  Connection refused")) << read.Err;
    EXPECT_TRUE(Has(read.Err, "read failed: cannot connect to " + closedPort.toStdString() + ": Connection refused"))
        << read.Err;
    EXPECT_FALSE(Has(read.Err, "(retry")) << read.Err;
    EXPECT_EQ(test::ReadBytes(out), "an earlier read");
    // Only kept.cfg is left in the folder, so a failed read leaves no temporary file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()),
              1); // no temporary file left either

    // A serial device that does not exist fails with exit code 1, and its path is named in the
    // message.
    const TCliRun missing = RunCli(QStringList{"identify", "--serial", "/dev/no-such-zelvo-port"} + Quick);
    EXPECT_EQ(missing.ExitCode, 1);
    EXPECT_TRUE(Has(missing.Err, "/dev/no-such-zelvo-port")) << missing.Err;
}

} // namespace
} // namespace zelvo::e2e
