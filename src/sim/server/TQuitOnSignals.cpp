/*
 * The socket pair lives in file-wide state so that the signal handler, which gets no object, can
 * reach it. The constructor creates the pair, the notifier and the handlers. The destructor
 * restores default signal handling before it closes the pair.
 */
#include "server/TQuitOnSignals.h"

#include <QCoreApplication>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace zelvo::sim {

namespace {

int Pair[2] = {-1, -1};

void Notify(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(Pair[0], &byte, 1);
}

} // namespace

TQuitOnSignals::TQuitOnSignals(QObject* parent) : QObject(parent) {
    // If the pair cannot be made, neither the notifier nor the handlers are installed, and
    // Installed reports false.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, Pair) != 0)
        return;
    Notifier = std::make_unique<QSocketNotifier>(Pair[1], QSocketNotifier::Read);
    connect(Notifier.get(), &QSocketNotifier::activated, this, [] {
        char byte = 0;
        [[maybe_unused]] const ssize_t count = ::read(Pair[1], &byte, 1);
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = Notify;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes system calls that the signal interrupts.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

TQuitOnSignals::~TQuitOnSignals() {
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGTERM, SIG_DFL);
    Notifier.reset();
    for (int& fd : Pair) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

} // namespace zelvo::sim
