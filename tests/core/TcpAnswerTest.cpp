// Where a TCP answer ends, tick by tick: bytes arrive between poll ticks, in any pieces, and
// each whole answer is handed on at the tick (or the arrival) that completes it.
#include <gtest/gtest.h>

#include <map>

#include "link/TTcpAnswer.h"

namespace zelvo {
namespace {

using ByteVector = std::vector<std::uint8_t>;

constexpr int Quiet = 3;

struct TCase {
    const char* Name;
    // What the engine expects after 0, 1, ... answers were handed on (the last one stays).
    std::vector<TAnswerExpectation> Expected;
    std::map<int, ByteVector> Arrivals;             // bytes that arrive just before a tick
    std::vector<std::pair<int, ByteVector>> Handed; // the tick each answer goes at, and its bytes
    bool LeftOver = false;                          // bytes still gathered after the last tick
};

constexpr TAnswerExpectation Open{true, 0, false};
constexpr TAnswerExpectation Five{true, 5, false};
constexpr TAnswerExpectation AtLeastThree{true, 3, true};
constexpr TAnswerExpectation NoneAsked{false, 0, false};

TEST(TcpAnswer, WholeAnswersGoAsSoonAsTheirEndIsKnown) {
    const std::vector<TCase> cases = {
        {"KnownLengthAtOnce", {Five}, {{0, {0, 9, 0, 1, 2}}}, {{0, {0, 9, 0, 1, 2}}}},
        {"KnownLengthPiecesFarApart", {Five}, {{0, {0, 9}}, {12, {0, 1, 2}}}, {{12, {0, 9, 0, 1, 2}}}},
        {"PieceThatNeverCompletes", {Five}, {{0, {0, 9, 0}}}, {}, true},
        {"TwoJoinedWhileStillAskedFor",
         {Five},
         {{0, {0, 9, 0, 1, 2, 0, 9, 1, 3, 4}}},
         {{0, {0, 9, 0, 1, 2}}, {0, {0, 9, 1, 3, 4}}}},
        {"TwoJoinedOnlyTheFirstAskedFor",
         {Five, NoneAsked},
         {{0, {0, 9, 0, 1, 2, 0, 9, 1, 3, 4}}},
         {{0, {0, 9, 0, 1, 2}}}},
        {"JoinedWithTheStartOfTheNext",
         {Five},
         {{0, {0, 9, 0, 1, 2, 0, 9}}, {4, {1, 3, 4}}},
         {{0, {0, 9, 0, 1, 2}}, {4, {0, 9, 1, 3, 4}}}},
        // An error status has no fixed length: it waits for the quiet period, more bytes or not.
        {"ErrorStatusAlone", {Five}, {{0, {5}}}, {{Quiet, {5}}}},
        {"ErrorStatusInPieces", {Five}, {{0, {5}}, {2, {9, 0}}}, {{2 + Quiet, {5, 9, 0}}}},
        {"OpenLengthInPiecesWithinTheQuietPeriod",
         {Open},
         {{0, {0, 1}}, {Quiet - 1, {2, 3}}},
         {{2 * Quiet - 1, {0, 1, 2, 3}}}},
        {"OpenLengthInPiecesBeyondIt",
         {Open},
         {{0, {0, 1}}, {Quiet + 1, {2, 3}}},
         {{Quiet, {0, 1}}, {2 * Quiet + 1, {2, 3}}}},
        // An answer with a least length waits for that, however long, then for quiet.
        {"AtLeastPiecesFarApart", {AtLeastThree}, {{0, {0, 1}}, {12, {2}}}, {{12 + Quiet, {0, 1, 2}}}},
        {"AtLeastLongerInPieces", {AtLeastThree}, {{0, {0, 1, 2}}, {2, {3, 4}}}, {{2 + Quiet, {0, 1, 2, 3, 4}}}},
        {"AtLeastShortErrorStatus", {AtLeastThree}, {{0, {7}}}, {{Quiet, {7}}}},
        {"NothingAskedFor", {NoneAsked}, {{0, {0, 9, 0, 1, 2}}, {3, {5}}}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTcpAnswer gatherer;
        gatherer.SetQuietTicks(Quiet);
        std::vector<std::pair<int, ByteVector>> handed;
        ByteVector answer;
        const auto takeAll = [&](int tick) {
            for (;;) {
                const std::size_t step = std::min(handed.size(), c.Expected.size() - 1);
                if (!gatherer.TakeAnswer(c.Expected[step], answer))
                    return;
                handed.emplace_back(tick, answer);
            }
        };
        for (int tick = 0; tick < 30; ++tick) {
            if (const auto arrival = c.Arrivals.find(tick); arrival != c.Arrivals.end()) {
                gatherer.Append(arrival->second);
                takeAll(tick);
            }
            gatherer.Tick();
            takeAll(tick);
        }
        EXPECT_EQ(handed, c.Handed);
        EXPECT_EQ(!gatherer.Empty(), c.LeftOver);
    }
}

TEST(TcpAnswer, BytesGatheredWhileNothingIsAskedForAreDropped) {
    TTcpAnswer gatherer;
    gatherer.SetQuietTicks(Quiet);
    ByteVector answer;
    gatherer.Append(ByteVector{0, 9, 0}); // a piece of an answer the engine gave up on
    EXPECT_FALSE(gatherer.TakeAnswer(NoneAsked, answer));
    EXPECT_TRUE(gatherer.Empty());
    gatherer.Append(ByteVector{0, 9, 1, 3, 4}); // the answer to the request sent since
    ASSERT_TRUE(gatherer.TakeAnswer(Five, answer));
    EXPECT_EQ(answer, (ByteVector{0, 9, 1, 3, 4}));
}

} // namespace
} // namespace zelvo
