// The simulator's modem: echo and OK, a dial that connects after its delay, a busy or silent
// number, no dial tone, data on line, the escape between two quiet seconds, and a dropped line.
#include <gtest/gtest.h>

#include <string>

#include "model/TModemModel.h"

namespace zelvo {
namespace {

using namespace std::chrono_literals;
using sim::TModemClock;
using sim::TModemModel;
using sim::TModemSetup;

struct Modem {
    explicit Modem(TModemSetup setup = {}) : Model(std::move(setup)) {
        Model.Now = [this] { return Clock; };
    }
    TModemModel::TStep Send(std::string_view text) {
        return Model.Receive(ConstBytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }
    std::string Wait(std::chrono::milliseconds time) {
        Clock += time;
        return Model.Tick();
    }
    TModemModel Model;
    TModemClock::time_point Clock{};
};

TEST(ModemModel, DialsConnectsCarriesDataEscapesAndHangsUp) {
    Modem m({.ConnectDelay = 300ms, .BusyNumbers = {"0602"}, .SilentNumbers = {"0603"}, .DropAfter = 0ms});
    EXPECT_EQ(m.Send("AT&F\r").ToProgram, "AT&F\r\r\nOK\r\n");
    EXPECT_EQ(m.Send("ATDT0601\r").ToProgram, "ATDT0601\r");
    EXPECT_EQ(m.Wait(200ms), "");
    EXPECT_EQ(m.Wait(100ms), "\r\nCONNECT 33600\r\n");
    EXPECT_TRUE(m.Model.OnLine());
    // On line the bytes are the exchange's, "+" among them.
    const auto data = m.Send("a+b");
    EXPECT_EQ(std::string(data.ToExchange.begin(), data.ToExchange.end()), "a+b");
    EXPECT_TRUE(data.ToProgram.empty());
    // "+++" after a quiet second, then a quiet second: command mode, the line still held.
    m.Wait(1000ms);
    EXPECT_TRUE(m.Send("+++").ToExchange.empty());
    EXPECT_EQ(m.Wait(1000ms), "\r\nOK\r\n");
    EXPECT_TRUE(m.Model.Carrier());
    EXPECT_EQ(m.Send("ATH\r").ToProgram, "ATH\r\r\nOK\r\n");
    EXPECT_FALSE(m.Model.Carrier());

    EXPECT_EQ(m.Send("ATDT0602\r").ToProgram, "ATDT0602\r\r\nBUSY\r\n");
    m.Send("ATDP0603\r");
    EXPECT_EQ(m.Wait(60'000ms), "") << "nobody answers";
    EXPECT_EQ(m.Send("\r").ToProgram, "\r\nNO CARRIER\r\n") << "a key aborts the dial";
    EXPECT_EQ(m.Model.Dialled, (std::vector<std::string>{"0601", "0602", "0603"}));
}

TEST(ModemModel, NoDialToneAnswerAndADroppedLine) {
    Modem quiet({.DialTone = false});
    EXPECT_EQ(quiet.Send("ATDT1\r").ToProgram, "ATDT1\r\r\nNO DIALTONE\r\n");

    Modem m({.DropAfter = 500ms});
    EXPECT_EQ(m.Send("ATA\r").ToProgram, "ATA\r\r\nCONNECT 33600\r\n");
    EXPECT_EQ(m.Wait(400ms), "");
    EXPECT_EQ(m.Wait(100ms), "\r\nNO CARRIER\r\n");
    EXPECT_FALSE(m.Model.Carrier());
    // "+++" without the quiet second before it is data.
    m.Send("ATA\r");
    const auto data = m.Send("x+++");
    EXPECT_EQ(std::string(data.ToExchange.begin(), data.ToExchange.end()), "x+++");
    // Sent one at a time, as the program hangs up, they escape at once.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(m.Send("+").ToExchange.empty());
    EXPECT_EQ(m.Wait(1000ms), "\r\nOK\r\n");
}

} // namespace
} // namespace zelvo
