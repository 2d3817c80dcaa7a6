#include "link/TLinkSession.h"

#include <algorithm>

#include "config/TData.h"
#include "link/FrameWriter.h"
#include "link/TLinkWire.h"
#include "link/TraceLines.h"
#include "text/TNLS.h"

namespace zelvo {

namespace {

// Held while a tick or a prompt runs; released however it ends, errors included.
class TPollGuard {
public:
    explicit TPollGuard(bool& flag) : Flag(flag) { Flag = true; }
    ~TPollGuard() { Flag = false; }
    TPollGuard(const TPollGuard&) = delete;
    TPollGuard& operator=(const TPollGuard&) = delete;

private:
    bool& Flag;
};

} // namespace

void TLinkSession::SetOpen(bool open) {
    Open = open;
    Breakage.reset();
    TcpAnswer.Clear();
    UdpAnswer.Clear();
}

TTransferEngine* TLinkSession::Engine() const {
    TData* image = PolledImage ? PolledImage() : nullptr;
    return image ? &image->Engine() : nullptr;
}

void TLinkSession::Tick() {
    if (Guard || !Open)
        return;
    TPollGuard guard(Guard);
    // An operation started on a broken link fails before it sends anything; one whose blocks
    // were all done before the link broke still ends as done, below.
    if (TTransferEngine* engine = Engine(); engine && Breakage)
        engine->FailOnLink(Breakage->Fault, Breakage->Reason);
    // An answer of open length is whole once the line has been quiet for long enough.
    TcpAnswer.Tick();
    HandOnTcpAnswers();
    if (TTransferEngine* engine = Engine())
        Pump(*engine);
}

void TLinkSession::Prompt() {
    if (Guard || !Open || Breakage)
        return;
    TTransferEngine* engine = Engine();
    if (!engine || (engine->State != EngineState::Build && engine->State != EngineState::Again))
        return;
    TPollGuard guard(Guard);
    Pump(*engine);
}

void TLinkSession::Pump(TTransferEngine& engine) {
    // Blocks with nothing to send are passed over within the same tick. The bound keeps a
    // monitoring loop whose positions are all empty from cycling forever inside one tick.
    for (int step = 0; step < SequenceLength; ++step) {
        const std::size_t length = engine.NextRequest(Request);
        if (length > 0) {
            Send(ConstBytes(Request).first(std::min(length, Request.size())));
            return;
        }
        if (engine.State != EngineState::Build)
            return;
    }
}

void TLinkSession::Send(ConstBytes payload) {
    switch (InUse) {
    case TTransportCode::Tcp:
        if (!Wire.TcpActive())
            return;
        TcpAnswer.Clear();
        Wire.WriteTcp(payload);
        ++RequestsSent;
        return;
    case TTransportCode::Udp:
        UdpAnswer.Clear();
        Wire.WriteUdp(BuildUdpFrame(SequenceCounter, payload));
        ++SequenceCounter;
        ++RequestsSent;
        return;
    case TTransportCode::Serial:
    case TTransportCode::Modem:
        if (!Wire.SerialOpen())
            return;
        if (TraceOn)
            Wire.Trace(OutTraceLine(SequenceCounter, payload));
        LastSerialSequence = SequenceCounter;
        Wire.WriteSerial(SequenceCounter, payload);
        ++SequenceCounter;
        ++RequestsSent;
        return;
    default:
        return; // nothing carries it; the engine's time-out handles the silence
    }
}

void TLinkSession::Deliver(ConstBytes payload) {
    TTransferEngine* engine = Engine();
    if (!engine)
        return;
    engine->HandleAnswer(payload);
    Wire.AnswerHandled();
}

void TLinkSession::SerialPacket(std::uint16_t count, ConstBytes data) {
    if (!Open)
        return;
    const ConstBytes frame = data.first(std::min<std::size_t>(count, data.size()));
    if (TraceOn)
        Wire.Trace(InpTraceLine(frame));
    // An answer to an earlier request that has since been sent again is not this one's.
    if (frame.empty() || frame[0] != LastSerialSequence)
        return;
    Deliver(frame.subspan(1));
}

void TLinkSession::StrayByte(std::uint8_t byte) {
    if (!Open)
        return;
    if (byte == Frame::RepeatRequest && MainImage) {
        TTransferEngine& engine = MainImage->Engine();
        engine.PollTicks = engine.AnswerTimeout;
    }
    ++Noise;
}

void TLinkSession::UdpDatagram(ConstBytes datagram) {
    if (!Open || InUse != TTransportCode::Udp)
        return;
    if (auto frame = UdpAnswer.Feed(datagram))
        Deliver(frame->Payload);
}

void TLinkSession::TcpBytes(ConstBytes bytes) {
    if (!Open || InUse != TTransportCode::Tcp)
        return;
    TcpAnswer.Append(bytes);
    HandOnTcpAnswers();
}

void TLinkSession::HandOnTcpAnswers() {
    // Each answer handed on may end the wait, so what it expects is asked afresh for the next.
    for (;;) {
        TTransferEngine* engine = Engine();
        const TAnswerExpectation expected = engine ? engine->ExpectedAnswer() : TAnswerExpectation{};
        if (!TcpAnswer.TakeAnswer(expected, Handed))
            return;
        Deliver(Handed);
    }
}

void TLinkSession::Break(TLinkFault fault, const std::string& reason) {
    if (!Open)
        return;
    Breakage = TBreakage{fault, reason};
    if (TTransferEngine* engine = Engine())
        engine->FailOnLink(fault, reason);
}

std::string TLinkSession::SpeedHint(const TNLS& texts) const {
    if (Noise > MaxNak && Wire.SerialOpen() && Wire.SerialBaudRate() > 9600)
        return texts.GetText(7300) + "\n" + texts.GetText(7303) + std::to_string(Noise);
    return {};
}

} // namespace zelvo
