#include "engine/AdoptExchangeHardware.h"

#include <algorithm>
#include <utility>

#include "config/TData.h"
#include "config/modules/TModulePlan.h"
#include "engine/TTransferEngine.h"

namespace zelvo {

void AdoptExchangeHardware(TData& data) {
    // The plan takes every kind's count from the exchange's header, within capacity.
    const ConstBytes identity = std::as_const(data).Table(TTableId::ExchangeIdentity);
    modules::TModulePlan plan(data);
    plan.TakeSlots(data.Table(TTableId::ExchangeHardwareSlots), identity);
    plan.Apply();
    std::ranges::copy(identity, data.Table(TTableId::CapacityHeader).begin());
    data.ClampCounts();
    // The exchange's slot table as it is, port numbers included.
    std::ranges::copy(data.Table(TTableId::ExchangeHardwareSlots), data.Table(TTableId::HardwareSlots).begin());
    data.DerivePorts();
    data.Engine().ImageChanged = true;
}

} // namespace zelvo
