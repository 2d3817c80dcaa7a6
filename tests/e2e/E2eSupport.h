// Helpers of the end-to-end tests: zelvo-cli runs, a running zelvo-sim, the exchanges they
// model and the images the configuration files hold.
#pragma once

#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "config/TData.h"
#include "model/TExchangeModel.h"
#include "support/TTestHost.h"

namespace zelvo::e2e {

QString Q(const std::filesystem::path& path);
bool Has(const std::string& text, const std::string& part);

struct TCliRun {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

// Runs zelvo-cli to its end with standard input closed (no terminal to ask on). The program
// may be another copy of it.
TCliRun RunCli(const QStringList& arguments, const QString& program = ZELVO_CLI_PROGRAM);

// Runs zelvo-cli on a terminal of its own and types each answer once its prompt has shown.
// What the program wrote to the terminal, both streams, comes back in Err.
struct TTyped {
    std::string Prompt;
    std::string Answer;
};
TCliRun RunOnTerminal(const QStringList& arguments, const std::vector<TTyped>& answers);

enum class TTransport { Tcp, Udp, Pty };
const char* NameOf(TTransport transport);

// zelvo-sim with the given options, stopped with SIGTERM when the object goes.
class TSim {
public:
    explicit TSim(const QStringList& arguments);
    ~TSim();
    TSim(const TSim&) = delete;
    TSim& operator=(const TSim&) = delete;

    bool Ready() const { return IsReady; }
    // The link options that reach it over a transport.
    QStringList Link(TTransport transport) const;
    // Stops it; its exit code (0 for a clean stop).
    int Stop();
    std::string Errors();
    // Holds it still (SIGSTOP) or lets it go on (SIGCONT): an exchange that goes silent.
    void Pause(bool paused);

private:
    QProcess Process;
    bool IsReady = false;
    QString Tcp, Udp, Pty;
};

// The exchange the tests model: a few lines of every kind.
sim::TExchangeSetup ExchangeSetup(std::uint16_t version, std::uint32_t seed);
// zelvo-sim's options for the same exchange.
QStringList SimArguments(const sim::TExchangeSetup& setup);

// The whole configuration of the model read in process, as the program would read it.
std::unique_ptr<TData> ReadInProcess(test::TTestHost& host, const sim::TExchangeSetup& setup);
// The passwords an image holds, as typed.
std::string UserPassword(const TData& data);
std::string SupervisorPassword(const TData& data);
// A configuration file loaded with a password; null when it cannot be loaded or the password
// is refused.
std::unique_ptr<TData> LoadImage(test::TTestHost& host, const std::filesystem::path& path, const std::string& password,
                                 bool supervisor = false);
// Saves the image as the program does, at the image's level.
void SaveImage(test::TTestHost& host, TData& data, const std::filesystem::path& path);

// Every table a configuration carries holds the same bytes in both images. The dates of the
// last change are left out when asked: a save stamps them with its own time.
void ExpectSameConfiguration(const TData& expected, const TData& actual, bool withChangeDates,
                             std::initializer_list<TTableId> except = {});

} // namespace zelvo::e2e
