#include "engine/AdoptExchangeHardware.h"

#include <algorithm>
#include <array>

#include "config/TData.h"
#include "config/modules/TModulePlan.h"
#include "engine/TTransferEngine.h"

namespace zelvo {

void AdoptExchangeHardware(TData& data) {
    // The counts as the header will hold them, clamped like any header taken in.
    std::array<std::uint8_t, 7> header{};
    std::ranges::copy(data.Table(TTableId::ExchangeIdentity).first(header.size()), header.begin());
    header[2] = static_cast<std::uint8_t>(std::min<std::size_t>(header[2], MaxInternalLines));
    header[3] = static_cast<std::uint8_t>(std::min<std::size_t>(header[3], MaxSystemPhones));
    header[4] = static_cast<std::uint8_t>(std::min<std::size_t>(header[4], MaxExternalLines));

    modules::TModulePlan plan(data);
    plan.TakeSlots(data.Table(TTableId::ExchangeHardwareSlots), header);
    plan.Apply();
    std::ranges::copy(data.Table(TTableId::ExchangeIdentity).first(header.size()),
                      data.Table(TTableId::CapacityHeader).begin());
    data.ClampCounts();
    // The exchange's slot table as it is, port numbers included.
    std::ranges::copy(data.Table(TTableId::ExchangeHardwareSlots), data.Table(TTableId::HardwareSlots).begin());
    data.DerivePorts();
    data.Engine().ImageChanged = true;
}

} // namespace zelvo
