// Drives the link session on TCP while an image reads its configuration, so the answers are
// gathered by the lengths the pending requests expect. Every request the session sends goes
// to a model exchange; the input then decides, one step per byte (modulo 4), what reaches the
// session:
//   0  the answer the script gives the last request (see TScriptedAnswers), in two pieces cut
//      at the next byte;
//   1  (next byte) bytes from the input as one read;
//   2  (next byte modulo 16, plus 1) poll ticks;
//   3  a status 0 and the input's bytes up to the length the pending request expects.
// Every request sent must fit the request buffer.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ModelExchanges.h"
#include "Require.h"
#include "ResetImage.h"
#include "TFuzzHost.h"
#include "TFuzzInput.h"
#include "TScriptedAnswers.h"
#include "config/TData.h"
#include "engine/BlockSequence.h"
#include "link/TLinkSession.h"
#include "link/TLinkWire.h"

using namespace zelvo;

namespace {

class TTcpWire : public TLinkWire {
public:
    bool TcpActive() const override { return true; }
    void WriteTcp(ConstBytes payload) override {
        fuzz::Require(!payload.empty() && payload.size() <= RequestBufferSize, "a request fits the request buffer");
        LastRequest.assign(payload.begin(), payload.end());
    }
    void WriteUdp(ConstBytes) override { fuzz::Require(false, "nothing is sent by UDP on TCP"); }
    bool SerialOpen() const override { return false; }
    std::int32_t SerialBaudRate() const override { return 0; }
    void WriteSerial(std::uint8_t, ConstBytes) override { fuzz::Require(false, "nothing is sent serially on TCP"); }
    void Trace(const std::string&) override {}
    void AnswerHandled() override { PromptDue = true; }

    std::vector<std::uint8_t> LastRequest;
    bool PromptDue = false;
};

TData& FreshImage(fuzz::TFuzzHost& host) {
    static TData data(TImageVariant::Full, host);
    // What the tables hold does not steer how answers are gathered.
    fuzz::BlankImage(data);
    data.Engine().Start(0, Sequence::ReadFirst, Sequence::ReadEnd);
    return data;
}

void SendTwoPieces(TLinkSession& session, ConstBytes answer, std::size_t cut) {
    cut = std::min(cut, answer.size());
    session.TcpBytes(answer.first(cut));
    session.TcpBytes(answer.subspan(cut));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static fuzz::TFuzzHost host;
    fuzz::TFuzzInput input(bytes, size);
    // A copy that lives only for the run, so that every allocation of a run is freed by its
    // end and the fuzzer's leak check (an input run again when they do not balance) stays quiet.
    sim::TExchangeModel model = fuzz::ModelExchange(input.Byte());
    fuzz::TScriptedAnswers exchange(model, input);

    TData& data = FreshImage(host);
    TTcpWire wire;
    TLinkSession session(wire);
    session.PolledImage = [&data] { return &data; };
    session.SetTransportInUse(TTransportCode::Tcp);
    session.SetOpen(true);
    session.SetTcpQuietTicks(input.Byte() % 12);
    session.Tick();
    while (!input.Empty()) {
        switch (input.Byte() % 4) {
        case 0:
            if (const auto answer = exchange.Answer(wire.LastRequest))
                SendTwoPieces(session, *answer, input.Byte());
            break;
        case 1:
            session.TcpBytes(input.Take(input.Byte()));
            break;
        case 2:
            for (int ticks = input.Byte() % 16 + 1; ticks > 0; --ticks)
                session.Tick();
            break;
        default: {
            const TAnswerExpectation expected = data.Engine().ExpectedAnswer();
            std::vector<std::uint8_t> answer = {0};
            const ConstBytes rest = input.Take(expected.Length > 0 ? expected.Length - 1 : 0);
            answer.insert(answer.end(), rest.begin(), rest.end());
            session.TcpBytes(answer);
            break;
        }
        }
        if (wire.PromptDue) {
            wire.PromptDue = false;
            session.Prompt();
        }
    }
    return 0;
}
