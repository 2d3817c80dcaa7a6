/*
 * Starts zelvo-cli and zelvo-sim as child processes, and reads, loads, saves and compares
 * configuration images in process. RunCli runs the program with standard input closed.
 * RunOnTerminal forks it onto a pseudo-terminal and types each answer once its prompt shows in the
 * output. TSim waits for the simulator's "ready" line and keeps the transport endpoints printed
 * before it, which Link turns into cli options. ExchangeSetup and SimArguments describe one
 * exchange both to the in-process model and to the simulator, so ReadInProcess can be set against
 * what the cli reads. Every wait on a child is bounded by ProcessLimitMs.
 */
#include "E2eSupport.h"

#include <csignal>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include "config/Symbols.h"
#include "config/TableCatalogue.h"
#include "config/Version.h"
#include "engine/TransferOperations.h"
#include "file/ConfigFile.h"
#include "support/TModelRunner.h"

namespace zelvo::e2e {

namespace {
// Bounds each wait on a child in milliseconds: its start, its end, the prompt loop and the
// simulator's ready line.
constexpr int ProcessLimitMs = 60'000;
} // namespace

QString Q(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// If the start fails or the run outlasts the limit, the result keeps ExitCode -1 and empty
// streams. A child killed at the limit is still waited for, so it is reaped before the QProcess
// goes.
TCliRun RunCli(const QStringList& arguments, const QString& program) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.start();
    TCliRun run;
    if (!process.waitForStarted(ProcessLimitMs))
        return run;
    // Closing standard input gives the child end of file, so a question it asks fails at once
    // instead of hanging until the limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(ProcessLimitMs)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.Out = process.readAllStandardOutput().toStdString();
    run.Err = process.readAllStandardError().toStdString();
    // A crash reports -1, whatever exitCode holds.
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

TCliRun RunOnTerminal(const QStringList& arguments, const std::vector<TTyped>& answers) {
    // Everything the child needs is made before the fork: it only executes the program.
    std::vector<std::string> words = {ZELVO_CLI_PROGRAM};
    for (const QString& argument : arguments)
        words.push_back(argument.toStdString());
    // argv points into the buffers of words, so words must stay unchanged and alive until execv
    // runs.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    TCliRun run;
    int terminal = -1;
    // The parent gets the master side in terminal. The child's standard input, output and error
    // all use the terminal side, which is why both streams land in Err.
    const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child < 0)
        return run;
    // If execv fails, the child ends with 127. _exit skips the exit handlers and stdio flushes it
    // copied from the test process.
    if (child == 0) {
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    std::size_t answered = 0;
    std::size_t searchFrom = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ProcessLimitMs) {
        // Answers go strictly in order. searchFrom moves past each matched prompt, so a repeated
        // prompt must be printed again before its next answer goes. Example: with two answers both
        // for "Password:", a match at offset 10 sets searchFrom to 19, and the second answer waits
        // for a later "Password:".
        if (answered < answers.size()) {
            const std::size_t at = run.Err.find(answers[answered].Prompt, searchFrom);
            if (at != std::string::npos) {
                const std::string line = answers[answered].Answer + "\n";
                if (::write(terminal, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
                    break;
                searchFrom = at + answers[answered].Prompt.size();
                ++answered;
            }
        }
        pollfd wait{terminal, POLLIN, 0};
        // A 100 ms poll keeps the loop turning while the child is silent, so prompts already in
        // Err and the clock are checked again.
        if (::poll(&wait, 1, 100) <= 0)
            continue;
        char buffer[4096];
        const ssize_t count = ::read(terminal, buffer, sizeof buffer);
        if (count <= 0 && errno != EINTR)
            break; // the program has ended and closed its terminal
        if (count > 0)
            run.Err.append(buffer, static_cast<std::size_t>(count));
    }
    // ExitCode stays -1 when the child ended by a signal.
    int status = 0;
    if (::waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.ExitCode = WEXITSTATUS(status);
    ::close(terminal);
    return run;
}

const char* NameOf(TTransport transport) {
    // Any value other than Tcp or Udp gives "Pty".
    return transport == TTransport::Tcp ? "Tcp" : transport == TTransport::Udp ? "Udp" : "Pty";
}

// A failed start or a missing ready line returns early with IsReady false and the endpoints empty.
// The destructor still stops the process. Before the ready line, lines of the form "tcp <host>
// <port>" or "udp <host> <port>" are joined as "host:port", and "pty <path>" keeps the path.
TSim::TSim(const QStringList& arguments) {
    Process.setProgram(ZELVO_SIM_PROGRAM);
    Process.setArguments(arguments);
    Process.start();
    if (!Process.waitForStarted(ProcessLimitMs))
        return;
    QByteArray output;
    // Output is gathered until "ready\n" because it may come in several reads, each of which may
    // wait up to the limit.
    while (!output.contains("ready\n")) {
        if (!Process.waitForReadyRead(ProcessLimitMs))
            return;
        output += Process.readAllStandardOutput();
    }
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 3 && words[0] == "tcp")
            Tcp = words[1] + ":" + words[2];
        else if (words.size() == 3 && words[0] == "udp")
            Udp = words[1] + ":" + words[2];
        else if (words.size() == 2 && words[0] == "pty")
            Pty = words[1];
    }
    IsReady = true;
}

TSim::~TSim() {
    Stop();
}

QStringList TSim::Link(TTransport transport) const {
    switch (transport) {
    case TTransport::Tcp:
        return {"--tcp", Tcp};
    case TTransport::Udp:
        return {"--udp", Udp};
    case TTransport::Pty:
        return {"--serial", Pty};
    }
    // Reached only for a value outside the enum.
    return {};
}

// The stop or continue signal goes straight to the process id. It is sent only while the process
// runs.
void TSim::Pause(bool paused) {
    if (Process.state() == QProcess::Running)
        ::kill(static_cast<pid_t>(Process.processId()), paused ? SIGSTOP : SIGCONT);
}

// A process that has already ended reports its last exit code again. One that outlives SIGTERM for
// the whole limit is killed and reported as -1.
int TSim::Stop() {
    if (Process.state() == QProcess::NotRunning)
        return Process.exitStatus() == QProcess::NormalExit ? Process.exitCode() : -1;
    Process.terminate();
    if (!Process.waitForFinished(ProcessLimitMs)) {
        Process.kill();
        Process.waitForFinished(ProcessLimitMs);
        return -1;
    }
    return Process.exitStatus() == QProcess::NormalExit ? Process.exitCode() : -1;
}

// Returns only the standard error not read before, because reading consumes it.
std::string TSim::Errors() {
    return Process.readAllStandardError().toStdString();
}

// Every line count is fixed. Only the software version and the seed differ between tests.
sim::TExchangeSetup ExchangeSetup(std::uint16_t version, std::uint32_t seed) {
    return sim::TExchangeSetup{.Version = version,
                               .InternalLines = 12,
                               .SystemPhones = 2,
                               .ExternalLines = 4,
                               .EmLines = 2,
                               .GsmLines = 2,
                               .IsdnChannels = 2,
                               .SpeedDialParts = 3,
                               .Seed = seed};
}

// Passes each field of the setup as an option, so the simulator models the same exchange as
// TExchangeModel given the same setup.
QStringList SimArguments(const sim::TExchangeSetup& setup) {
    const QString version = QString::fromStdString(VersionText(setup.Version));
    return {"--software",
            version,
            "--internal",
            QString::number(setup.InternalLines),
            "--system-phones",
            QString::number(setup.SystemPhones),
            "--external",
            QString::number(setup.ExternalLines),
            "--em",
            QString::number(setup.EmLines),
            "--gsm",
            QString::number(setup.GsmLines),
            "--isdn",
            QString::number(setup.IsdnChannels),
            "--speed-dial-parts",
            QString::number(setup.SpeedDialParts),
            "--seed",
            QString::number(setup.Seed)};
}

// EXPECT_TRUE records a failed read without stopping, so the image is returned even then.
std::unique_ptr<TData> ReadInProcess(test::TTestHost& host, const sim::TExchangeSetup& setup) {
    sim::TExchangeModel model(setup);
    auto data = std::make_unique<TData>(TImageVariant::Full, host);
    test::TModelRunner runner(host, model);
    EXPECT_TRUE(ReadConfiguration(*data, runner));
    return data;
}

// Turns 4 codes of the global settings table into text: the user's at offsets 93 to 96, and the
// supervisor's below at 89 to 92.
std::string UserPassword(const TData& data) {
    return CodesToText(data.Table(TTableId::GlobalSettings).subspan(93, 4), 4);
}

std::string SupervisorPassword(const TData& data) {
    return CodesToText(data.Table(TTableId::GlobalSettings).subspan(89, 4), 4);
}

// The model only satisfies the runner's constructor. The runner answers the password question with
// the given password and level. The result is null when the load fails or grants no access.
std::unique_ptr<TData> LoadImage(test::TTestHost& host, const std::filesystem::path& path, const std::string& password,
                                 bool supervisor) {
    sim::TExchangeModel unused(sim::TExchangeSetup{});
    test::TModelRunner runner(host, unused);
    runner.Passwords = {{password, supervisor}};
    auto data = std::make_unique<TData>(TImageVariant::Full, host);
    if (!LoadFile(*data, path, runner).Ok() || data->AccessLevel == Access::None)
        return nullptr;
    return data;
}

// ASSERT_TRUE only returns from this helper, so a caller goes on after a failed save unless it
// checks for a fatal failure.
void SaveImage(test::TTestHost& host, TData& data, const std::filesystem::path& path) {
    sim::TExchangeModel unused(sim::TExchangeSetup{});
    test::TModelRunner runner(host, unused);
    ASSERT_TRUE(SaveFile(data, path, runner).Ok());
}

void ExpectSameConfiguration(const TData& expected, const TData& actual, bool withChangeDates,
                             std::initializer_list<TTableId> except) {
    // Only tables with BlockId in 0 to 99 are compared. PortStatus and every table in except are
    // skipped. RingingTables is compared only over its first RingingTablesCarried bytes.
    for (const TTableRow& row : TableCatalogue) {
        if (row.BlockId < 0 || row.BlockId >= 100 || row.Id == TTableId::PortStatus ||
            std::find(except.begin(), except.end(), row.Id) != except.end())
            continue;
        const std::size_t carried = row.Id == TTableId::RingingTables ? RingingTablesCarried : row.Size;
        std::vector<std::uint8_t> a(expected.Table(row.Id).begin(), expected.Table(row.Id).begin() + carried);
        std::vector<std::uint8_t> b(actual.Table(row.Id).begin(), actual.Table(row.Id).begin() + carried);
        // The fill covers offsets 7 to 14 in both copies, four bytes for each date, so differing
        // stamps are not counted.
        if (row.Id == TTableId::ModemSettings && !withChangeDates) {
            // The user's change date at 7, the supervisor's at 11.
            std::fill(a.begin() + 7, a.begin() + 15, 0);
            std::fill(b.begin() + 7, b.begin() + 15, 0);
        }
        // The table's name labels a failed comparison.
        EXPECT_EQ(a, b) << row.Name;
    }
}

} // namespace zelvo::e2e
