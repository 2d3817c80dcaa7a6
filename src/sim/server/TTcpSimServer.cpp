#include "server/TTcpSimServer.h"

#include <QTcpSocket>

#include "server/TOrderedDelays.h"
#include "server/TSimExchange.h"

namespace zelvo::sim {

namespace {

ConstBytes BytesOf(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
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
        // Every write goes out at once, so the pieces of a split answer keep their spacing.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        new TOrderedDelays(socket); // the socket's writes, in order; goes with the socket
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Serve(socket); });
    }
}

void TTcpSimServer::Serve(QTcpSocket* socket) {
    auto* writes = socket->findChild<TOrderedDelays*>();
    // Bytes of a request that has not wholly arrived wait on the socket itself.
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    while (const auto length = Exchange.RequestLength(BytesOf(buffer))) {
        const QByteArray request = buffer.left(static_cast<qsizetype>(*length));
        buffer.remove(0, static_cast<qsizetype>(*length));
        const TPlannedAnswer answer = Exchange.Answer(BytesOf(request), "tcp");
        if (!answer.Payload)
            continue;
        QByteArray bytes(reinterpret_cast<const char*>(answer.Payload->data()),
                         static_cast<qsizetype>(answer.Payload->size()));
        // A held answer waits on the socket until the next answer takes it along.
        if (answer.Faults.Hold) {
            socket->setProperty("held", socket->property("held").toByteArray() + bytes);
            continue;
        }
        bytes.prepend(socket->property("held").toByteArray());
        socket->setProperty("held", QByteArray());
        if (answer.Faults.Cut)
            bytes.truncate(bytes.size() / 2);
        if (bytes.isEmpty())
            continue;
        const int split = Exchange.Faults().SplitMs;
        const int delay = Exchange.Faults().DelayMs;
        if (split >= 0 && bytes.size() > 1) {
            const qsizetype half = bytes.size() / 2;
            writes->Post(delay, [socket, first = bytes.left(half)] { socket->write(first); });
            writes->Post(delay + split, [socket, second = bytes.mid(half)] { socket->write(second); });
        } else {
            writes->Post(delay, [socket, bytes] { socket->write(bytes); });
        }
    }
    socket->setProperty("buffer", buffer);
}

} // namespace zelvo::sim
