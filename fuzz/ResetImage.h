// Puts a full image back to what a newly made one holds, without allocating its tables again.
// A factory reset keeps the tables that describe the exchange (capacities, identity, hardware,
// ports), so those are set to a new image's values first: nothing of one run reaches the next.
#pragma once

#include <algorithm>
#include <cstdint>

#include "config/TData.h"
#include "engine/TTransferEngine.h"

namespace zelvo::fuzz {

inline void ResetImage(TData& data) {
    for (const TTableId id : {TTableId::CapacityHeader, TTableId::ExchangeIdentity, TTableId::ExchangeTypeInfo,
                              TTableId::ExchangeHardwareSlots, TTableId::PortStatus, TTableId::GsmModuleStatus,
                              TTableId::InternalLinePorts, TTableId::SystemPhonePorts, TTableId::ExternalLinePorts})
        std::ranges::fill(data.Table(id), std::uint8_t{0});
    std::ranges::fill(data.Table(TTableId::ExchangeInfo), std::uint8_t{0xFF});
    std::ranges::fill(data.Table(TTableId::HardwareSlots), std::uint8_t{0xFF});
    data.SetProgramVersion();
    data.SetFactoryValues(false);
    data.AccessLevel = Access::None;
    TTransferEngine& engine = data.Engine();
    engine.SetMonitor(false, engine.MonitorFlags);
    engine.State = EngineState::Idle;
    engine.AutoClose = false;
}

} // namespace zelvo::fuzz
