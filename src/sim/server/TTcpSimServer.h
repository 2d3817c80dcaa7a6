// Serves the exchange over TCP: bare request payloads in, bare answer payloads out, any
// number of clients one after another or at once.
#pragma once

#include <QHostAddress>
#include <QTcpServer>

namespace zelvo::sim {

class TSimExchange;

class TTcpSimServer : public QObject {
    Q_OBJECT
public:
    TTcpSimServer(TSimExchange& exchange, QObject* parent = nullptr);
    // Port 0 lets the system choose; false with the reason in Error when it cannot listen.
    bool Listen(const QHostAddress& address, quint16 port);
    quint16 Port() const { return Server.serverPort(); }
    QString Error() const { return Server.errorString(); }

private:
    void Accept();
    void Serve(QTcpSocket* socket);

    TSimExchange& Exchange;
    QTcpServer Server;
};

} // namespace zelvo::sim
