// Port settings strings, port names, and time-outs as poll ticks.
#include <gtest/gtest.h>

#include "link/DottedAddress.h"
#include "link/PortSettings.h"
#include "link/TLinkSettings.h"

namespace zelvo {
namespace {

// Each row gives a string and what it must set, with nullopt for what it leaves unset. A dropped
// field does not fail the parse: 31250 is not taken as a port rate, so Baud stays empty while
// parity, data bits and stop bits are still read. Parity letters are read in either case ("m") and
// with blanks around them (" O "). The last device path holds colons of its own, and only the text
// after its final colon is read as settings.
TEST(PortSettings, ReadsWhatTheStringSets) {
    struct Case {
        const char* Text;
        std::string Device;
        std::optional<std::int32_t> Baud;
        std::optional<TParity> Parity;
        std::optional<int> DataBits;
        std::optional<TStopBits> StopBits;
    };
    const std::vector<Case> cases = {
        {"COM4:38400,E,7,2", "COM4", 38400, TParity::Even, 7, TStopBits::Two},
        {"COM4:31250,N,8,1", "COM4", std::nullopt, TParity::None, 8, TStopBits::One}, // not a port rate
        {"COM4", "", std::nullopt, std::nullopt, std::nullopt, std::nullopt},         // sets nothing
        {"COM2:19200,S,8,1.5", "COM2", 19200, TParity::Space, 8, TStopBits::OneAndHalf},
        {"COM2:256000,m,5,1", "COM2", 256000, TParity::Mark, 5, TStopBits::One},
        {"COM2:110", "COM2", 110, std::nullopt, std::nullopt, std::nullopt},
        {"/dev/serial/by-id/usb-ab:cd-if00:57600, O ,8,1", "/dev/serial/by-id/usb-ab:cd-if00", 57600, TParity::Odd, 8,
         TStopBits::One},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        std::string error;
        const auto settings = ParsePortSettings(c.Text, error);
        // ASSERT_TRUE ends the whole test on the first string that fails to parse and prints the
        // message the parser filled.
        ASSERT_TRUE(settings) << error;
        EXPECT_EQ(settings->Device, c.Device);
        EXPECT_EQ(settings->BaudRate, c.Baud);
        EXPECT_EQ(settings->Parity, c.Parity);
        EXPECT_EQ(settings->DataBits, c.DataBits);
        EXPECT_EQ(settings->StopBits, c.StopBits);
    }
}

// PortLineOf starts from a whole line and overwrites only what the string sets. From LinkPortStart
// (Com1, 57600, N, 8, 1), a string without a colon or an empty one gives the start unchanged.
// "COM4:31250,O,8,1" keeps 57600 but takes Odd, and "COM5:14400" keeps N, 8, 1.
TEST(PortSettings, TheLinkPortStartsFromTheFirstPortAt57600) {
    struct Case {
        const char* Text;
        TPortLine Line;
    };
    const std::vector<Case> cases = {
        {"COM2:19200,N,8,1", {"COM2", 19200, TParity::None, 8, TStopBits::One}},
        {"COM4:38400,E,7,2", {"COM4", 38400, TParity::Even, 7, TStopBits::Two}},
        {"COM3", {"Com1", 57600, TParity::None, 8, TStopBits::One}}, // no colon: nothing changes
        {"", {"Com1", 57600, TParity::None, 8, TStopBits::One}},
        {"COM4:31250,O,8,1", {"COM4", 57600, TParity::Odd, 8, TStopBits::One}}, // not a port rate
        {"COM5:14400", {"COM5", 14400, TParity::None, 8, TStopBits::One}},      // the rest as they start
        {"/dev/ttyUSB0:9600,M,5", {"/dev/ttyUSB0", 9600, TParity::Mark, 5, TStopBits::One}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        std::string error;
        const auto line = PortLineOf(c.Text, LinkPortStart, error);
        ASSERT_TRUE(line) << error;
        EXPECT_EQ(*line, c.Line);
    }
    EXPECT_EQ(DevicePathOf(LinkPortStart.Device), "/dev/ttyS0");
    // The start is a start: what the string leaves out comes from whatever start is given.
    std::string error;
    // With another start, COM8:115200 keeps that start's Even, 7 and Two, so nothing but the start
    // supplies the rest.
    const TPortLine other{"COM7", 19200, TParity::Even, 7, TStopBits::Two};
    EXPECT_EQ(PortLineOf("COM8:115200", other, error), (TPortLine{"COM8", 115200, TParity::Even, 7, TStopBits::Two}));
    // An unreadable rate fails the whole call instead of falling back to the start's rate.
    EXPECT_FALSE(PortLineOf("COM8:fast", other, error));
    EXPECT_FALSE(error.empty());
}

// The strings cover a rate that is not a number, parity X, nine data bits, three stop bits,
// nothing after the colon, an empty parity field, a fifth field, no device and a negative rate.
// Each must fail and leave a message.
TEST(PortSettings, UnreadableStringsSayWhy) {
    for (const char* text : {"COM2:fast,N,8,1", "COM2:19200,X,8,1", "COM2:19200,N,9,1", "COM2:19200,N,8,3",
                             "COM2:", "COM2:19200,,8,1", "COM2:19200,N,8,1,0", ":19200,N,8,1", "COM2:-9600"}) {
        std::string error;
        EXPECT_FALSE(ParsePortSettings(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// A COMn name in any letter case maps to /dev/ttyS(n-1), so com12 gives /dev/ttyS11. COM0, COM
// with no number or a non-digit, and any other name come back unchanged.
TEST(PortSettings, ComNamesMapToTheSystemSerialPorts) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"COM1", "/dev/ttyS0"},
        {"com12", "/dev/ttyS11"},
        {"Com2", "/dev/ttyS1"},
        {"COM0", "COM0"},
        {"COMX", "COMX"},
        {"COM", "COM"},
        {"/dev/pts/3", "/dev/pts/3"},
        {"/dev/ttyUSB0", "/dev/ttyUSB0"},
    };
    for (const auto& [name, path] : cases)
        EXPECT_EQ(DevicePathOf(name), path) << name;
}

// PortDeviceOf and PortSpeedOf read leniently. The device comes back even when the speed is
// unreadable, blanks around the colon are dropped, and an unreadable, empty or negative speed
// gives nullopt. Unlike ParsePortSettings, these accept 31250 as a speed.
TEST(PortSettings, TheDialogReadsDeviceAndSpeedAndBuildsTheString) {
    struct Case {
        const char* Text;
        std::string Device;
        std::optional<std::int32_t> Speed;
    };
    for (const Case& c : {Case{"COM4:38400,N,8,1", "COM4", 38400},
                          {"/dev/pts/7:57600,N,8,1", "/dev/pts/7", 57600},
                          {"/dev/serial/by-path/pci-0:1:1.0 : 31250", "/dev/serial/by-path/pci-0:1:1.0", 31250},
                          {"COM2", "COM2", std::nullopt},
                          {"COM2:fast,N,8,1", "COM2", std::nullopt},
                          {"COM2:,N,8,1", "COM2", std::nullopt},
                          {"COM2:-9600,N,8,1", "COM2", std::nullopt}}) {
        EXPECT_EQ(PortDeviceOf(c.Text), c.Device) << c.Text;
        EXPECT_EQ(PortSpeedOf(c.Text), c.Speed) << c.Text;
    }
    EXPECT_EQ(PortSettingsFor("COM3", 115200), "COM3:115200,N,8,1");
    const std::string typed = PortSettingsFor("/dev/pts/5", 9600);
    EXPECT_EQ(PortDeviceOf(typed), "/dev/pts/5");
    EXPECT_EQ(PortSpeedOf(typed), 9600);

    // ComNumberOf gives n only for a name that starts with COM followed by a number of at least 1.
    // A device path, or an X in front, gives nullopt.
    EXPECT_EQ(ComNumberOf("COM8"), 8);
    EXPECT_EQ(ComNumberOf("com12"), 12);
    for (const char* name : {"COM0", "COM", "COMX", "/dev/ttyS0", "XCOM1"})
        EXPECT_EQ(ComNumberOf(name), std::nullopt) << name;
}

// CompactDottedAddress drops the blanks that pad each group and any leading zeros, so "010"
// becomes "10". Input of only blanks and dots, or nothing at all, gives an empty address. A group
// over 255, an empty group among filled ones, three or five groups, a letter or four digits each
// give nullopt.
TEST(DottedAddress, BlanksGoAndEachGroupMustBeAByte) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"127.0  .0  .1  ", "127.0.0.1"},
        {"192.168.  1. 10", "192.168.1.10"},
        {"010.000.001.255", "10.0.1.255"},
        {"   .   .   .   ", ""},
        {"", ""},
        {"256.0  .0  .1  ", std::nullopt},
        {"10 .0  .0  .999", std::nullopt},
        {"10 .   .0  .1  ", std::nullopt},
        {"10.0.1", std::nullopt},
        {"10.0.0.1.5", std::nullopt},
        {"1a.0.0.1", std::nullopt},
        {"1000.0.0.1", std::nullopt},
    };
    for (const auto& [masked, address] : cases)
        EXPECT_EQ(CompactDottedAddress(masked), address) << '"' << masked << '"';
}

// The rows fit ticks = milliseconds / interval, rounded down and held between 1 and 65535. For
// example, 2000 / 3 gives 666, 5 / 10 gives 0 raised to 1, and 10,000,000 / 10 gives 1,000,000
// held to 65535. An interval of 0 or below gives the same 200 as an interval of 10.
TEST(LinkSettings, TimeOutsBecomeTicksWithinTheEngineCounters) {
    struct Case {
        int Milliseconds;
        int Interval;
        std::uint16_t Ticks;
    };
    for (const Case c : {Case{2000, 10, 200},
                         {2000, 3, 666},
                         {2000, 0, 200},
                         {2000, -5, 200},
                         {5, 10, 1},
                         {0, 10, 1},
                         {-100, 10, 1},
                         {10'000'000, 10, 65535},
                         {15000, 1, 15000}})
        EXPECT_EQ(TicksOf(c.Milliseconds, c.Interval), c.Ticks) << c.Milliseconds << " / " << c.Interval;

    TLinkSettings settings;
    // With Interval 0 the settings fall back to DefaultPollInterval. The tick counts below then
    // follow from the default time-outs, so changing a default time-out or DefaultPollInterval
    // changes them.
    settings.Interval = 0;
    EXPECT_EQ(settings.EffectiveInterval(), DefaultPollInterval);
    const TEngineTimeouts ticks = settings.Ticks();
    EXPECT_EQ(ticks.Answer, 200);
    EXPECT_EQ(ticks.SaveProgram, 1500);
    EXPECT_EQ(ticks.Data, 400);
    EXPECT_EQ(ticks.Isdn, 400);
    EXPECT_EQ(ticks.RetryLimit, 3);
    EXPECT_EQ(settings.UdpAnswerTicks(), 300);
}

// The quiet period that ends a TCP answer of open length: 100 ms, at least three ticks, and
// never so long that the answer time-out ends the wait first.
TEST(LinkSettings, TcpQuietPeriodIsAFewTicksWellWithinTheAnswerTimeOut) {
    // The rows fit 100 ms in ticks, raised to three, then held to half the time-out's ticks but
    // never under one. With interval 2 and time-out 100, 100 ms is 50 ticks, held to 50 / 2 = 25.
    // With interval 10 and time-out 10, the time-out is one tick and the result is 1.
    struct Case {
        int Interval;
        int TimeOut;
        int Ticks;
    };
    for (const Case c :
         {Case{10, 2000, 10}, {2, 2000, 50}, {50, 2000, 3}, {200, 2000, 3}, {2, 100, 25}, {10, 40, 2}, {10, 10, 1}}) {
        TLinkSettings settings;
        settings.Interval = c.Interval;
        settings.TimeOut = c.TimeOut;
        EXPECT_EQ(settings.TcpQuietTicks(), c.Ticks) << c.Interval << " ms, time-out " << c.TimeOut;
    }
}

} // namespace
} // namespace zelvo
