/*
 * Turns millisecond settings into poll ticks for the engine, and the TCP quiet period with them.
 */
#include "link/TLinkSettings.h"

#include <algorithm>

namespace zelvo {

std::uint16_t TicksOf(int milliseconds, int interval) {
    if (interval <= 0)
        interval = DefaultPollInterval;
    // Truncates: 2000 ms at 10 ms is 200 ticks, while 5 ms or a negative time gives 0 and is
    // raised to 1 below.
    const long ticks = std::max(milliseconds, 0) / interval;
    return static_cast<std::uint16_t>(std::clamp<long>(ticks, 1, 0xFFFF));
}

TEngineTimeouts TLinkSettings::Ticks() const {
    const int interval = EffectiveInterval();
    TEngineTimeouts ticks;
    ticks.Answer = TicksOf(TimeOut, interval);
    ticks.RetryLimit = static_cast<std::uint16_t>(std::clamp(MaxError, 0, 0xFFFF));
    ticks.SaveProgram = TicksOf(TimeOutSaveProg, interval);
    ticks.Data = TicksOf(TimeOutData, interval);
    ticks.Isdn = TicksOf(TimeOutIsdn, interval);
    return ticks;
}

int TLinkSettings::TcpQuietTicks() const {
    const int quiet = std::max<int>(TicksOf(Tcp::QuietMs, EffectiveInterval()), Tcp::MinQuietTicks);
    // With TimeOut 2000 at 10 ms the quiet period is capped at 100 ticks; an Answer of 1 tick
    // still leaves a cap of 1.
    return std::clamp(quiet, 1, std::max(Ticks().Answer / 2, 1));
}

} // namespace zelvo
