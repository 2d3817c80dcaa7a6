// Ends the event loop cleanly on SIGINT and SIGTERM: the handler only writes to a socket
// pair, and the loop reads it and quits, so the servers close their sockets and terminal.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace zelvo::sim {

class TQuitOnSignals : public QObject {
    Q_OBJECT
public:
    explicit TQuitOnSignals(QObject* parent = nullptr);
    ~TQuitOnSignals() override;
    bool Installed() const { return Notifier != nullptr; }

private:
    std::unique_ptr<QSocketNotifier> Notifier;
};

} // namespace zelvo::sim
