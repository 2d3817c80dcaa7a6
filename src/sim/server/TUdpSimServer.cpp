/*
 * Takes each waiting datagram as one whole request frame, hands its payload to the shared
 * exchange, and frames the answer back to the sender through the ordered write queue. The
 * exchange's per-answer faults can do two things: reuse the previous request's sequence byte, or
 * flip one bit of the CRC. Its global delay and split settings set when the bytes leave.
 * LastSequence is the only state kept between datagrams, and it is shared by every sender.
 */
#include "server/TUdpSimServer.h"

#include <QNetworkDatagram>

#include "link/FrameWriter.h"
#include "link/TUdpReassembly.h"
#include "server/TSimExchange.h"

namespace zelvo::sim {

TUdpSimServer::TUdpSimServer(TSimExchange& exchange, QObject* parent) : QObject(parent), Exchange(exchange) {
    connect(&Socket, &QUdpSocket::readyRead, this, &TUdpSimServer::Receive);
}

bool TUdpSimServer::Listen(const QHostAddress& address, quint16 port) {
    return Socket.bind(address, port);
}

// The datagram, peer and port are copied into the queued write, so it still has them when it runs
// after the delay.
void TUdpSimServer::Send(const QByteArray& datagram, const QHostAddress& peer, quint16 port, int delayMs) {
    Writes.Post(delayMs, [this, datagram, peer, port] { Socket.writeDatagram(datagram, peer, port); });
}

void TUdpSimServer::Receive() {
    while (Socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = Socket.receiveDatagram();
        const QByteArray bytes = datagram.data();
        // A fresh reassembler for each datagram means bytes of one datagram never join another's;
        // a datagram that is not a whole frame gives no request and is dropped.
        TUdpReassembly frame; // a request comes in one datagram
        const auto request = frame.Feed(
            {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())});
        if (!request)
            continue;
        // Updated before the answer is known, even when the exchange then gives no payload.
        const std::uint8_t previous = LastSequence;
        LastSequence = request->Sequence;
        const TPlannedAnswer answer = Exchange.Answer(request->Payload, "udp");
        if (!answer.Payload)
            continue;
        // With requests numbered 5 and then 6, a stale answer to 6 goes out with 5; since the
        // field serves all senders, it may be another peer's number.
        const std::uint8_t sequence = answer.Faults.Stale ? previous : request->Sequence;
        std::uint32_t crc = FrameCrc(sequence, *answer.Payload);
        // XOR with 0x100 flips bit 8, the lowest bit of the CRC's second byte.
        if (answer.Faults.CorruptCrc)
            crc ^= 0x00000100u;
        std::vector<std::uint8_t> out;
        AppendUdpFrame(out, sequence, *answer.Payload, crc);
        const QByteArray reply(reinterpret_cast<const char*>(out.data()), static_cast<qsizetype>(out.size()));
        const int delay = Exchange.Faults().DelayMs;
        const int split = Exchange.Faults().SplitMs;
        // Each half is its own datagram: an 11-byte reply goes as 5 then 6 bytes, the second at
        // least 1 ms later, even with SplitMs 0.
        if (split >= 0 && reply.size() > 1) {
            const qsizetype half = reply.size() / 2;
            Send(reply.left(half), datagram.senderAddress(), static_cast<quint16>(datagram.senderPort()), delay);
            Send(reply.mid(half), datagram.senderAddress(), static_cast<quint16>(datagram.senderPort()),
                 delay + std::max(split, 1));
        } else {
            Send(reply, datagram.senderAddress(), static_cast<quint16>(datagram.senderPort()), delay);
        }
    }
}

} // namespace zelvo::sim
