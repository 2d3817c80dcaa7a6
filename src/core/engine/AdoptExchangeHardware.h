// Taking over the exchange's modules into the image when a write found that they differ
// (the Synchro button of the difference grid).
#pragma once

namespace zelvo {

class TData;

// The header becomes the exchange's identification (counts clamped to capacity), each line
// kind takes the exchange's count (added lines get default records), internal lines follow
// their modules to the exchange's slots (internal-line and system-telephone modules matched in
// slot order, with every reference), the slot table becomes the exchange's, and the image is
// marked as changed by the transfer.
void AdoptExchangeHardware(TData& data);

} // namespace zelvo
