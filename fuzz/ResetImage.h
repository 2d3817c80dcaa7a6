// Puts a full image back to what a newly made one holds, without allocating its tables again.
// A factory reset keeps the tables that describe the exchange (capacities, identity, hardware,
// ports), so nothing of one run reaches the next only when those are set to a new image's
// values too.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "config/TData.h"
#include "engine/TTransferEngine.h"

namespace zelvo::fuzz {

// A table filled with one byte value. Under the address sanitizer a byte loop checks every
// byte; one memset checks the range once.
inline void Fill(Bytes table, std::uint8_t value) {
    if (!table.empty())
        std::memset(table.data(), value, table.size());
}

// The tables a factory reset keeps as a new image has them, no access granted and no operation
// running. Enough before a read or a load, which reset everything else first.
inline void ClearExchangeTables(TData& data) {
    for (const TTableId id : {TTableId::CapacityHeader, TTableId::ExchangeIdentity, TTableId::ExchangeTypeInfo,
                              TTableId::ExchangeHardwareSlots, TTableId::PortStatus, TTableId::GsmModuleStatus,
                              TTableId::InternalLinePorts, TTableId::SystemPhonePorts, TTableId::ExternalLinePorts})
        Fill(data.Table(id), 0);
    Fill(data.Table(TTableId::ExchangeInfo), 0xFF);
    Fill(data.Table(TTableId::HardwareSlots), 0xFF);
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
        Fill(data.Table(row.Id), 0);
    ClearExchangeTables(data);
}

// Another image's configuration taken over at the cost of a copy, no operation running.
inline void CopyImage(const TData& from, TData& to) {
    to.CopyFrom(from);
    TTransferEngine& engine = to.Engine();
    engine.SetMonitor(false, engine.MonitorFlags);
    engine.State = EngineState::Idle;
    engine.AutoClose = false;
}

// The whole image as a new one.
inline void ResetImage(TData& data) {
    ClearExchangeTables(data);
    data.SetFactoryValues(false);
}

} // namespace zelvo::fuzz
