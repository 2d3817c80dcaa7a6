// The link's settings as the settings file holds them (milliseconds, strings, ports), and
// their conversion into poll ticks for the engine.
#pragma once

#include <cstdint>
#include <string>

#include "engine/TEngineHost.h"
#include "link/LinkConstants.h"

namespace zelvo {

inline constexpr int DefaultPollInterval = 10; // ms
static_assert(Tcp::DefaultQuietTicks == Tcp::QuietMs / DefaultPollInterval);

// Milliseconds as whole poll ticks, clamped to 1..65535.
std::uint16_t TicksOf(int milliseconds, int interval);

struct TLinkSettings {
    TTransportCode Local = TTransportCode::Serial; // the transport opened for ordinary work
    std::string Com = "COM2:19200,N,8,1";
    std::string Modem = "COM3:38400,N,8,1";
    std::string Ip = "127.0.0.1";
    std::string IpHost; // used instead of Ip when not empty
    std::uint16_t IpPort = 1234;
    std::string UdpHost = "192.168.1.100";
    std::uint16_t UdpPort = 80;
    int Interval = DefaultPollInterval; // ms between poll ticks
    int MaxError = 3;
    int TimeOut = 2000; // ms, serial and TCP
    int TimeOutUdp = 3000;
    int TimeOutIsdn = 4000;
    int TimeOutData = 4000;
    int TimeOutSaveProg = 15000;
    int MaxNak = 10; // stray bytes above which a failed transfer suggests a lower line speed
    bool ComTrace = false;
    std::string TraceFile = "C.trc";

    // The poll period actually used: a period of 0 or less would divide every time-out by
    // zero, so it takes the default.
    int EffectiveInterval() const { return Interval > 0 ? Interval : DefaultPollInterval; }
    // The time-outs in ticks of EffectiveInterval(), each at least one tick and at most what
    // the engine's 16-bit counters hold.
    TEngineTimeouts Ticks() const;
    // The answer time-out that replaces TimeOut's once the UDP transport has been opened.
    std::uint16_t UdpAnswerTicks() const { return TicksOf(TimeOutUdp, EffectiveInterval()); }
    // The quiet period that ends a TCP answer of open length, in ticks: at least a few, and
    // never more than half the answer time-out, so that such an answer is handed on well
    // before the engine gives up waiting for it.
    int TcpQuietTicks() const;
};

} // namespace zelvo
