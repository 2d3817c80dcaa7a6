// Serves the exchange over UDP: one request frame per datagram, the answer frame sent back to
// the sender with the request's sequence byte.
#pragma once

#include <QHostAddress>
#include <QUdpSocket>
#include <cstdint>

#include "server/TOrderedDelays.h"

namespace zelvo::sim {

class TSimExchange;

class TUdpSimServer : public QObject {
    Q_OBJECT
public:
    TUdpSimServer(TSimExchange& exchange, QObject* parent = nullptr);
    bool Listen(const QHostAddress& address, quint16 port);
    quint16 Port() const { return Socket.localPort(); }
    QString Error() const { return Socket.errorString(); }

private:
    void Receive();
    void Send(const QByteArray& datagram, const QHostAddress& peer, quint16 port, int delayMs);

    TSimExchange& Exchange;
    QUdpSocket Socket;
    TOrderedDelays Writes;
    std::uint8_t LastSequence = 0;
};

} // namespace zelvo::sim
