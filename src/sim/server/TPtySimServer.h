// Serves the exchange on a pseudo-terminal: the program opens the terminal's device path as
// its serial port and talks serial frames to it. Each answer carries the sequence byte of the
// request it answers. The simulator keeps the terminal side open itself, in raw mode, so that
// clients may come and go.
#pragma once

#include <QByteArray>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>

#include "link/TFrameReceiver.h"
#include "model/TModemModel.h"
#include "server/TOrderedDelays.h"

namespace zelvo::sim {

class TSimExchange;

class TPtySimServer : public QObject {
    Q_OBJECT
public:
    TPtySimServer(TSimExchange& exchange, QObject* parent = nullptr);
    ~TPtySimServer() override;

    // A modem in front of the exchange: command mode first, frames only while on line.
    void SetModem(const TModemSetup& setup);
    // Creates the pseudo-terminal; false with the reason in Error.
    bool Open();
    // The device path a client opens.
    QString DevicePath() const { return Path; }
    QString Error() const { return Problem; }

private:
    void Receive();
    void Request(std::uint8_t sequence, ConstBytes payload);
    void Queue(const QByteArray& bytes, int delayMs);
    void Flush();
    void ModemTick();

    TSimExchange& Exchange;
    int Master = -1;
    int Terminal = -1;
    QString Path;
    QString Problem;
    std::unique_ptr<QSocketNotifier> Readable;
    std::unique_ptr<QSocketNotifier> Writable;
    TOrderedDelays Writes;
    QByteArray Outgoing;
    TFrameReceiver Receiver;
    std::uint8_t LastSequence = 0;
    std::unique_ptr<TModemModel> Modem;
    QTimer ModemTimer;
};

} // namespace zelvo::sim
