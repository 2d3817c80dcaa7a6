// Drives the gathering of TCP answers as the link session does: reads of any size, poll ticks,
// and after each read or tick the answers taken one after the other while the pending request
// expects them (what it expects comes from the input, in the forms the engine gives). One step
// per input byte, by its value modulo 4:
//   0  (next byte) bytes from the input as one read;
//   1  (next byte modulo 16, plus 1) poll ticks;
//   2  a new expectation from the next bytes: pending, at least, and a length of 0 (open),
//      the length of a write answer, a table part, or any byte;
//   3  a new request: what was gathered is cleared.
// What must hold: an answer is a piece from the front of what was gathered, never empty; an
// answer of status 0 to a fixed length is exactly that long and never handed on short; any
// other answer is everything gathered, and only after the line was quiet for the quiet ticks;
// with no request pending nothing is kept.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Require.h"
#include "TFuzzInput.h"
#include "link/TTcpAnswer.h"

using namespace zelvo;

namespace {

TAnswerExpectation Expectation(fuzz::TFuzzInput& input) {
    const std::uint8_t kind = input.Byte();
    TAnswerExpectation expected;
    expected.Pending = (kind & 1) != 0;
    expected.AtLeast = (kind & 2) != 0;
    switch ((kind >> 2) % 4) {
    case 0:
        expected.Length = 0;
        break;
    case 1:
        expected.Length = 3; // status, block and part of a write
        break;
    case 2:
        expected.Length = 3 + 82; // a table part
        break;
    default:
        expected.Length = input.Byte();
        break;
    }
    return expected;
}

class TTcpRun {
public:
    explicit TTcpRun(int quietTicks) { Answers.SetQuietTicks(quietTicks); }

    void Read(ConstBytes bytes) {
        Answers.Append(bytes);
        Held.insert(Held.end(), bytes.begin(), bytes.end());
        if (!bytes.empty())
            TicksSinceRead = 0;
        TakeAll();
    }
    void Tick() {
        Answers.Tick();
        ++TicksSinceRead;
        TakeAll();
    }
    void Expect(const TAnswerExpectation& expected) {
        Expected = expected;
        TakeAll();
    }
    void NewRequest() {
        Answers.Clear();
        Held.clear();
    }

private:
    void TakeAll() {
        for (;;) {
            const bool fixedShort =
                !Held.empty() && Held.front() == 0 && Expected.Length > 0 && Held.size() < Expected.Length;
            if (!Answers.TakeAnswer(Expected, Answer)) {
                if (!Expected.Pending) {
                    fuzz::Require(Answers.Empty(), "nothing is kept while no request is pending");
                    Held.clear();
                }
                return;
            }
            fuzz::Require(Expected.Pending, "no answer without a pending request");
            fuzz::Require(!fixedShort, "an answer of fixed length is never handed on short");
            fuzz::Require(!Answer.empty() && Answer.size() <= Held.size() &&
                              std::equal(Answer.begin(), Answer.end(), Held.begin()),
                          "an answer is taken from the front of what was gathered");
            const bool fixed = Answer.front() == 0 && Expected.Length > 0;
            if (fixed && !Expected.AtLeast) {
                fuzz::Require(Answer.size() == Expected.Length, "an answer of fixed length is exactly that long");
            } else {
                fuzz::Require(Answer.size() == Held.size(), "an answer of open length is all that was gathered");
                // The tick in which the last read came does not count towards the quiet period.
                fuzz::Require(TicksSinceRead > Answers.QuietTicks(), "an answer of open length waits for quiet");
            }
            Held.erase(Held.begin(), Held.begin() + static_cast<std::ptrdiff_t>(Answer.size()));
            fuzz::Require(Answers.Empty() == Held.empty(), "what remains is what was not taken");
        }
    }

    TTcpAnswer Answers;
    TAnswerExpectation Expected;
    std::vector<std::uint8_t> Held;
    std::vector<std::uint8_t> Answer;
    int TicksSinceRead = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    fuzz::TFuzzInput input(bytes, size);
    TTcpRun run(input.Byte() % 12);
    while (!input.Empty()) {
        switch (input.Byte() % 4) {
        case 0:
            run.Read(input.Take(input.Byte()));
            break;
        case 1:
            for (int ticks = input.Byte() % 16 + 1; ticks > 0; --ticks)
                run.Tick();
            break;
        case 2:
            run.Expect(Expectation(input));
            break;
        default:
            run.NewRequest();
            break;
        }
    }
    return 0;
}
