#include "server/TTcpSimServer.h"

#include <QTcpSocket>
#include <QTimer>
#include <functional>

#include "server/TSimExchange.h"

namespace zelvo::sim {

namespace {

ConstBytes BytesOf(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// Runs later on the socket's behalf, or at once when there is no delay; never after the
// socket has gone.
void At(QTcpSocket* socket, int delayMs, std::function<void()> action) {
    if (delayMs <= 0)
        action();
    else
        QTimer::singleShot(delayMs, socket, std::move(action));
}

} // namespace

TTcpSimServer::TTcpSimServer(TSimExchange& exchange, QObject* parent) : QObject(parent), Exchange(exchange) {
    connect(&Server, &QTcpServer::newConnection, this, &TTcpSimServer::Accept);
}

bool TTcpSimServer::Listen(const QHostAddress& address, quint16 port) {
    return Server.listen(address, port);
}

void TTcpSimServer::Accept() {
    while (QTcpSocket* socket = Server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Serve(socket); });
    }
}

void TTcpSimServer::Serve(QTcpSocket* socket) {
    // Bytes of a request that has not wholly arrived wait on the socket itself.
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    while (const auto length = Exchange.RequestLength(BytesOf(buffer))) {
        const QByteArray request = buffer.left(static_cast<qsizetype>(*length));
        buffer.remove(0, static_cast<qsizetype>(*length));
        const TPlannedAnswer answer = Exchange.Answer(BytesOf(request), "tcp");
        if (!answer.Payload)
            continue;
        const QByteArray bytes(reinterpret_cast<const char*>(answer.Payload->data()),
                               static_cast<qsizetype>(answer.Payload->size()));
        const int split = Exchange.Faults().SplitMs;
        const int delay = Exchange.Faults().DelayMs;
        if (split >= 0 && bytes.size() > 1) {
            const qsizetype half = bytes.size() / 2;
            At(socket, delay, [socket, first = bytes.left(half)] {
                socket->write(first);
                socket->flush();
            });
            At(socket, delay + split, [socket, second = bytes.mid(half)] { socket->write(second); });
        } else {
            At(socket, delay, [socket, bytes] { socket->write(bytes); });
        }
    }
    socket->setProperty("buffer", buffer);
}

} // namespace zelvo::sim
