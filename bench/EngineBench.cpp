// Prints what the transfer engine costs: an idle poll tick, a tick that counts a time-out,
// and a whole configuration read against the in-process exchange model.
#include <chrono>
#include <cstdio>
#include <vector>

#include "config/TData.h"
#include "engine/TTransferEngine.h"
#include "model/TExchangeModel.h"

using namespace zelvo;
using Clock = std::chrono::steady_clock;

namespace {

// The mean cost of one operation is the elapsed time in nanoseconds divided by the count, so 2 s
// over 20,000,000 ticks gives 100 ns.
double NanosecondsPer(long count, Clock::duration elapsed) {
    return std::chrono::duration<double, std::nano>(elapsed).count() / static_cast<double>(count);
}

struct ReadFigures {
    long Requests = 0;
    long Ticks = 0;
};

// Runs a read sequence to its end, Idle or Failed, with one poll tick per pass. A tick that yields
// no bytes is counted but sends nothing. Whatever the model answers is handed back at once, so the
// loop never pauses.
ReadFigures WholeRead(TData& data, sim::TExchangeModel& model) {
    TTransferEngine& engine = data.Engine();
    engine.Start(0, Sequence::ReadFirst, Sequence::ReadEnd);
    data.SetFactoryValues(false);
    std::vector<std::uint8_t> buffer(RequestBufferSize);
    ReadFigures figures;
    while (engine.State != EngineState::Idle && engine.State != EngineState::Failed) {
        ++figures.Ticks;
        const std::size_t length = engine.NextRequest(buffer);
        if (length == 0)
            continue;
        ++figures.Requests;
        if (auto answer = model.Answer(std::span(buffer).first(length)))
            engine.HandleAnswer(*answer);
    }
    // The sorting and normalising after the transfer are part of the timed read.
    data.SortInternalLines();
    data.SortVirtualPorts();
    data.Normalise();
    return figures;
}

} // namespace

int main() {
    TData data(TImageVariant::Full);
    std::vector<std::uint8_t> buffer(RequestBufferSize);

    // A new image has no operation started, so these ticks measure the idle path alone.
    constexpr long idleTicks = 20'000'000;
    auto start = Clock::now();
    for (long i = 0; i < idleTicks; ++i)
        data.Engine().NextRequest(buffer);
    std::printf("idle NextRequest tick:            %8.2f ns\n", NanosecondsPer(idleTicks, Clock::now() - start));

    // The 60,000 timed ticks stay below this limit of 65,535, so the wait is counted throughout
    // and never ends in a time-out.
    data.Engine().AnswerTimeout = 0xFFFF;
    data.Engine().Start(0, 4, 5);
    data.Engine().NextRequest(buffer); // the request is out; every further tick counts the wait
    constexpr long waitingTicks = 60'000;
    start = Clock::now();
    for (long i = 0; i < waitingTicks; ++i)
        data.Engine().NextRequest(buffer);
    std::printf("waiting NextRequest tick:         %8.2f ns\n", NanosecondsPer(waitingTicks, Clock::now() - start));

    sim::TExchangeSetup setup{.InternalLines = 56,
                              .SystemPhones = 10,
                              .ExternalLines = 8,
                              .EmLines = 2,
                              .GsmLines = 2,
                              .IsdnChannels = 4,
                              .SpeedDialParts = 30};
    sim::TExchangeModel model(setup);
    TData image(TImageVariant::Full);
    constexpr int reads = 200;
    ReadFigures figures;
    start = Clock::now();
    // Every read uses the same image and model, and figures keeps the counts of the last one.
    for (int i = 0; i < reads; ++i)
        figures = WholeRead(image, model);
    // The whole time in microseconds divided by the 200 reads.
    const double perRead = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / reads;
    std::printf("whole read (56 lines, in process): %8.1f us  (%ld requests, %ld ticks)\n", perRead, figures.Requests,
                figures.Ticks);
    return 0;
}
