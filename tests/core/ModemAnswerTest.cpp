// The modem dialogue's text side: the echo, the answer words in their order, a CONNECT line
// that has not ended, and a buffer that is flooded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/ModemAnswer.h"

namespace zelvo {
namespace {

// AfterEcho finds where the echoed command ends, and FindModemAnswer searches only what follows,
// so an OK before the echo is never taken. A CONNECT still waiting for its CR is reported with
// Whole false. Nothing after the echo gives no answer.
TEST(ModemAnswer, AnswersAfterTheEchoInTheirOrder) {
    const struct {
        const char* Buffer;
        std::optional<int> Result;
        const char* Shown;
        bool Whole;
    } cases[] = {
        {"ATDT0601\r\r\nCONNECT 33600\r\n", ModemResult::Connected, "CONNECT 33600", true},
        {"ATDT0601\r\r\nCONNECT 336", ModemResult::Connected, "CONNECT 336", false}, // waits for its CR
        {"ATDT0601\r\r\nBUSY\r\n", ModemResult::LineFailed, "BUSY", true},
        {"ATDT0601\r\r\nNO DIALTONE\r\n", ModemResult::LineFailed, "NO DIALTONE", true},
        {"ATDT0601\r\r\nNO CARRIER\r\n", ModemResult::LineFailed, "NO CARRIER", true},
        {"ATDT0601\r\r\nOK\r\n", ModemResult::Ok, "OK", true},
        {"ATDT0601\r\r\n", std::nullopt, "", true},   // nothing yet
        {"OK\r\nATDT0601\r", std::nullopt, "", true}, // an OK before the echo is not the answer
    };
    for (const auto& c : cases) {
        const std::string buffer = c.Buffer;
        const auto after = AfterEcho(buffer, "ATDT0601");
        ASSERT_TRUE(after) << c.Buffer;
        const auto answer = FindModemAnswer(std::string_view(buffer).substr(*after));
        ASSERT_EQ(answer.has_value(), c.Result.has_value()) << c.Buffer;
        if (!answer)
            continue;
        EXPECT_EQ(answer->Result, *c.Result) << c.Buffer;
        EXPECT_EQ(answer->Shown, c.Shown) << c.Buffer;
        EXPECT_EQ(answer->Whole, c.Whole) << c.Buffer;
    }
    // Without the echoed command in the buffer, AfterEcho gives nothing.
    EXPECT_FALSE(AfterEcho("garbage", "AT&F")) << "no echo yet";
}

// Two 3000-byte floods leave exactly Capacity bytes, and Clear empties the buffer.
TEST(ModemAnswer, TheBufferKeepsAtMost2040Bytes) {
    TModemBuffer buffer;
    const std::vector<std::uint8_t> flood(3000, 'x');
    buffer.Append(flood);
    buffer.Append(flood);
    EXPECT_EQ(buffer.Contents().size(), TModemBuffer::Capacity);
    buffer.Clear();
    EXPECT_TRUE(buffer.Contents().empty());
}

// The watch takes one byte at a time and signals when NO CARRIER completes. A byte that breaks a
// partial match may begin a new one, so "NNO CARRIER" and "NO CARRIENO CARRIER" each count once.
// Matching is case-sensitive, and a misspelling never matches.
TEST(ModemAnswer, NoCarrierIsSpottedAmongStrayBytes) {
    const auto fed = [](std::string_view bytes) {
        TNoCarrierWatch watch;
        int found = 0;
        for (char c : bytes)
            found += watch.Feed(static_cast<std::uint8_t>(c)) ? 1 : 0;
        return found;
    };
    EXPECT_EQ(fed("\r\nNO CARRIER\r\n"), 1);
    EXPECT_EQ(fed("NNO CARRIER"), 1) << "a letter that breaks the word may start it";
    EXPECT_EQ(fed("NO CARRIENO CARRIER"), 1);
    EXPECT_EQ(fed("NO CARRIERNO CARRIER"), 2);
    EXPECT_EQ(fed("NO CARIER"), 0);
    EXPECT_EQ(fed("no carrier"), 0);
}

} // namespace
} // namespace zelvo
