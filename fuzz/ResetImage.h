// Puts a full image back to what a newly made one holds, without allocating its tables again.
// A factory reset keeps the tables that describe the exchange (capacities, identity, hardware,
// ports), so nothing of one run reaches the next only when those are set to a new image's
// values too.
#pragma once

#include <algorithm>
#include <cstdint>

#include "config/TData.h"
#include "engine/TTransferEngine.h"

namespace zelvo::fuzz {

// The tables a factory reset keeps as a new image has them, no access granted and no operation
// running. Enough before a read or a load, which reset everything else first.
inline void ClearExchangeTables(TData& data) {
    for (const TTableId id : {TTableId::CapacityHeader, TTableId::ExchangeIdentity, TTableId::ExchangeTypeInfo,
                              TTableId::ExchangeHardwareSlots, TTableId::PortStatus, TTableId::GsmModuleStatus,
                              TTableId::InternalLinePorts, TTableId::SystemPhonePorts, TTableId::ExternalLinePorts})
        std::ranges::fill(data.Table(id), std::uint8_t{0});
    std::ranges::fill(data.Table(TTableId::ExchangeInfo), std::uint8_t{0xFF});
    std::ranges::fill(data.Table(TTableId::HardwareSlots), std::uint8_t{0xFF});
    data.SetProgramVersion();
    data.AccessLevel = Access::None;
    TTransferEngine& engine = data.Engine();
    engine.SetMonitor(false, engine.MonitorFlags);
    engine.State = EngineState::Idle;
    engine.AutoClose = false;
}

// Every table blank (zeros), the exchange's tables as a new image has them: the same start for
// every run at a fraction of a factory reset's cost, for targets where what the tables hold is
// beside the point.
inline void BlankImage(TData& data) {
    for (const TTableRow& row : TableCatalogue)
        std::ranges::fill(data.Table(row.Id), std::uint8_t{0});
    ClearExchangeTables(data);
}

// The whole image as a new one.
inline void ResetImage(TData& data) {
    ClearExchangeTables(data);
    data.SetFactoryValues(false);
}

} // namespace zelvo::fuzz
