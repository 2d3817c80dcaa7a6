// The serial port and the serial packet port on a pseudo-terminal: errors, settings, modem
// lines, time-outs and frames both ways.
#include <gtest/gtest.h>

#include <QTemporaryFile>

#include "IoSupport.h"
#include "link/ECommError.h"
#include "link/FrameWriter.h"
#include "link/TCommPax.h"

namespace zelvo {
namespace {

using test::ByteVector;
using test::TPtyPair;

// Returns the text of an ECommError thrown by the action, or "no error" when none is thrown. Any
// other exception escapes and fails the test.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ECommError& error) {
        return error.what();
    }
    return "no error";
}

TEST(Comm, FailuresRaiseTheirTextsWithTheErrorCode) {
    TPtyPair pty;
    QTemporaryFile plain;
    ASSERT_TRUE(plain.open());

    TComm missing;
    missing.SetDeviceName("/dev/zelvo-no-such-port");
    // A missing device and a plain file fail Open with different texts and codes.
    EXPECT_EQ(ErrorOf([&] { missing.Open(); }), "Error accessing specified device (Error: 2) ");
    TComm file;
    file.SetDeviceName(plain.fileName().toStdString());
    EXPECT_EQ(ErrorOf([&] { file.Open(); }), "Invalid device handle, access denied (Error: -1) ");
    TComm closed;
    EXPECT_EQ(ErrorOf([&] { closed.SetDTR(true); }), "Port not open, unable to complete operation (Error: -1) ");
    EXPECT_EQ(ErrorOf([&] { closed.Write(ByteVector{1}); }), "Write error (Error: -1) ");

    TComm port;
    port.SetDeviceName(pty.Path);
    port.Open();
    // Opening a port that is already open and renaming it both raise the same text.
    EXPECT_EQ(ErrorOf([&] { port.Open(); }), "Port already assigned (open)" + std::string(" (Error: -1) "));
    EXPECT_EQ(ErrorOf([&] { port.SetDeviceName("/dev/ttyS0"); }), "Port already assigned (open) (Error: -1) ");
    // A pseudo-terminal has no modem lines: DTR is refused and every status line is off.
    EXPECT_FALSE(port.HasModemLines());
    // rfind at position 0 checks only the prefix, because the code after "Error: " comes from the
    // system.
    EXPECT_EQ(ErrorOf([&] { port.SetDTR(true); }).rfind("EscapeCommFunction failure (Error: ", 0), 0u);
    EXPECT_FALSE(port.Cts() || port.Dsr() || port.Ring() || port.Rlsd());
    port.Close();
    EXPECT_FALSE(port.Enabled());
}

TEST(Comm, SettingsStringAndChangesOnAnOpenPort) {
    TCommPax port;
    std::string error;
    // The settings string has the form "device:rate,parity,data bits,stop bits".
    ASSERT_TRUE(port.Set("COM4:38400,E,7,2", error));
    EXPECT_EQ(port.DeviceName(), "COM4");
    EXPECT_EQ(port.BaudRate(), 38400);
    EXPECT_EQ(port.Parity(), TParity::Even);
    EXPECT_EQ(port.DataBits(), 7);
    EXPECT_EQ(port.StopBits(), TStopBits::Two);
    // The rate keeps 38400 while the parity field of the same string still takes effect.
    ASSERT_TRUE(port.Set("COM4:31250,N,8,1", error)); // not a port rate: the rate stays
    EXPECT_EQ(port.BaudRate(), 38400);
    EXPECT_EQ(port.Parity(), TParity::None);
    ASSERT_TRUE(port.Set("COM5", error)); // no colon: nothing changes
    EXPECT_EQ(port.DeviceName(), "COM4");
    // A rate that is not a number fails the whole string: the device name stays and the error
    // names the bad field.
    EXPECT_FALSE(port.Set("COM6:fast,N,8,1", error));
    EXPECT_EQ(port.DeviceName(), "COM4");
    EXPECT_NE(error.find("fast"), std::string::npos);

    TPtyPair pty;
    ASSERT_TRUE(port.Set(pty.Path + ":19200,N,8,1", error));
    port.Open();
    port.SetBaudRate(115200); // at once, on the open port
    EXPECT_EQ(port.BaudRate(), 115200);
    // The terminal refuses parity changes once open: the error is raised and the old parity kept.
    EXPECT_EQ(ErrorOf([&] { port.SetParity(TParity::Even); }).rfind("Error updating DataControlBlock", 0), 0u);
    EXPECT_EQ(port.Parity(), TParity::None);
}

TEST(Comm, ReadsAndWritesWaitAtMostTheirTimeOuts) {
    TPtyPair pty;
    TComm port;
    port.SetDeviceName(pty.Path);
    port.ReadTimeout = 20;
    port.Open();
    std::array<std::uint8_t, 16> buffer{};
    // -1 means nothing arrived within the 20 ms ReadTimeout.
    EXPECT_EQ(port.Read(buffer), -1); // nothing came
    pty.Write({0x41, 0x42, 0x43});
    // The bytes may reach the port after one read, so reads repeat until one returns all three.
    ASSERT_TRUE(test::WaitFor([&] { return port.Read(buffer) == 3; }));
    EXPECT_EQ(buffer[2], 0x43);
    EXPECT_EQ(port.Write(ByteVector{0x10, 0x20}), 2);
    EXPECT_EQ(pty.ReadAtLeast(2), (ByteVector{0x10, 0x20}));

    pty.Write({0x01, 0x02});
    // The pause lets the two bytes reach the port, so the purge has something to throw away.
    test::Spin(std::chrono::milliseconds(20));
    port.PurgeIn();
    EXPECT_EQ(port.Read(buffer), -1); // the waiting bytes were thrown away
}

TEST(CommPax, FramesBothWaysAndStrayBytesBetweenThem) {
    TPtyPair pty;
    TCommPax port;
    port.SetDeviceName(pty.Path);
    port.SetMaxPacketSize(Frame::LinkMaxPacketSize);
    std::vector<ByteVector> packets;
    ByteVector stray;
    port.OnRxPacket = [&](std::uint16_t, ConstBytes data) { packets.emplace_back(data.begin(), data.end()); };
    port.OnRxChr = [&](std::uint8_t byte) { stray.push_back(byte); };
    port.Open();

    port.WritePacket(0xEE, ByteVector{0x64});
    // Pins the exact bytes on the wire for one packet, so any change to framing shows here.
    EXPECT_EQ(pty.ReadAtLeast(11), (ByteVector{0xEE, 0x23, 0x02, 0x00, 0xEE, 0xEE, 0x64, 0xDC, 0x69, 0xFB, 0xCB}));

    const ByteVector big(509, 0xEE); // the largest answer, every byte doubled
    ByteVector stream{0xE0};
    const ByteVector first = BuildSerialFrame(0x01, big);
    stream.insert(stream.end(), first.begin(), first.end());
    stream.push_back(0x55);
    const ByteVector second = BuildSerialFrame(0x02, ByteVector{0x00, 0x41});
    stream.insert(stream.end(), second.begin(), second.end());
    // Chunks of 300 bytes with 2 ms gaps make frames cross read boundaries. at runs 0, 300, 600
    // and so on, and min clips the last chunk to the stream's end.
    for (std::size_t at = 0; at < stream.size(); at += 300) { // in pieces, as a line delivers them
        pty.Write(ByteVector(stream.begin() + static_cast<std::ptrdiff_t>(at),
                             stream.begin() + static_cast<std::ptrdiff_t>(std::min(at + 300, stream.size()))));
        test::Spin(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(test::WaitFor([&] { return packets.size() == 2; }));
    ByteVector expected{0x01};
    expected.insert(expected.end(), big.begin(), big.end());
    EXPECT_EQ(packets[0], expected);
    EXPECT_EQ(packets[1], (ByteVector{0x02, 0x00, 0x41}));
    // Bytes outside any frame, one before the first and one between the two, go to OnRxChr and
    // never into a packet.
    EXPECT_EQ(stray, (ByteVector{0xE0, 0x55}));
}

} // namespace
} // namespace zelvo
