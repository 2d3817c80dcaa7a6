// Module slots, the port numbers they hand out and the port tables derived from them.
#include <algorithm>

#include "config/TData.h"

namespace zelvo {

namespace {
// Bit 7 of a slot's byte 0 marks the slot empty; BuildSlotsFromCounts fills unused slots with
// 0xFF, which sets it.
constexpr std::uint8_t EmptySlotBit = 0x80;

bool Occupied(ConstBytes slot) {
    return (slot[0] & EmptySlotBit) == 0;
}
// The high nibble is the module kind; the low nibble is the variant that PortVariant and
// DerivePorts read.
std::uint8_t KindOf(std::uint8_t type) {
    return type & 0xF0;
}
} // namespace

// Reassigns byte 0 (first port) and byte 2 (index within kind) of occupied slots, two ports per
// module. With internal, external and phone modules in slots 0 to 2, the internal module gets port
// 0, the phone module port 2 with byte 2 = 0, and the external module port 4 with byte 2 = 0.
// Slots of any other kind keep their bytes.
void TData::RenumberSlots() {
    std::size_t module = 0;
    std::size_t phoneModule = 0;
    // Internal-line and system-telephone modules take the first ports, in slot order...
    for (std::size_t i = 0; i < SlotCount; ++i) {
        auto slot = Record(TTableId::HardwareSlots, i);
        if (!Occupied(slot))
            continue;
        const std::uint8_t kind = KindOf(slot[1]);
        if (kind == ModuleKind::InternalLines) {
            // For internal-line modules, byte 2 equals the port number, because these modules take
            // the first ports.
            slot[0] = slot[2] = static_cast<std::uint8_t>(2 * module++);
        } else if (kind == ModuleKind::SystemPhones) {
            slot[0] = static_cast<std::uint8_t>(2 * module++);
            slot[2] = static_cast<std::uint8_t>(2 * phoneModule++);
        }
    }
    // ...and the other kinds follow kind by kind.
    for (std::uint8_t kind : {ModuleKind::ExternalLines, ModuleKind::EmLines, ModuleKind::GsmLines, ModuleKind::Isdn}) {
        std::size_t ofKind = 0;
        for (std::size_t i = 0; i < SlotCount; ++i) {
            auto slot = Record(TTableId::HardwareSlots, i);
            if (!Occupied(slot) || KindOf(slot[1]) != kind)
                continue;
            slot[0] = static_cast<std::uint8_t>(2 * module++);
            slot[2] = static_cast<std::uint8_t>(2 * ofKind++);
        }
    }
}

void TData::DerivePorts() {
    AudioPorts = 0;
    if (ImageVariant == TImageVariant::Light)
        return;
    // Cleared first so that entries of removed modules do not survive; a cleared entry reads as
    // variant 0.
    std::ranges::fill(Table(TTableId::InternalLinePorts), 0);
    std::ranges::fill(Table(TTableId::SystemPhonePorts), 0);
    std::ranges::fill(Table(TTableId::ExternalLinePorts), 0);
    for (std::size_t i = 0; i < SlotCount; ++i) {
        const auto slot = Record(TTableId::HardwareSlots, i);
        if (!Occupied(slot))
            continue;
        const std::uint8_t port = slot[0];
        const std::uint8_t type = slot[1];
        const std::uint8_t line = slot[2];
        const auto slotIndex = static_cast<std::uint8_t>(i);
        // Both ports of a module point back at its slot and its type.
        auto placePort = [&](TTableId ports, std::size_t index, int k) {
            auto entry = Record(ports, index);
            entry[0] = static_cast<std::uint8_t>(port + k);
            entry[1] = slotIndex;
            entry[2] = type;
            return entry;
        };
        // The bounds keep both ports of a module inside the 56, 30 and 24 entries.
        switch (KindOf(type)) {
        case ModuleKind::InternalLines:
            // Port 55 would put the module's second port at entry 56, one past the table.
            if (port >= 55)
                break;
            for (int k = 0; k < 2; ++k)
                placePort(TTableId::InternalLinePorts, port + k, k);
            if ((type & 0x0F) == 1)
                AudioPorts += 2;
            break;
        case ModuleKind::SystemPhones:
            if (port >= 55 || line >= 29)
                break;
            for (int k = 0; k < 2; ++k) {
                // Byte 3 of a phone module's internal port entry is the phone index, which links
                // the port to its SystemPhonePorts entry.
                placePort(TTableId::InternalLinePorts, port + k, k)[3] = static_cast<std::uint8_t>(line + k);
                auto phone = Record(TTableId::SystemPhonePorts, line + k);
                phone[0] = static_cast<std::uint8_t>(port + k);
                phone[1] = slotIndex;
            }
            break;
        case ModuleKind::ExternalLines:
            if (line >= 23)
                break;
            for (int k = 0; k < 2; ++k)
                placePort(TTableId::ExternalLinePorts, line + k, k);
            break;
        // E&M, GSM and ISDN modules get no port table entries here.
        default:
            break;
        }
    }
}

// Adds the phone count in byte 3 into byte 2, capped at 255, and leaves byte 3 as it is. The
// counts are then clamped, and the slots and ports are rebuilt from them.
void TData::ConvertOlderCapacityHeader() {
    auto header = Table(TTableId::CapacityHeader);
    const std::size_t phones = header[3];
    header[2] = static_cast<std::uint8_t>(std::min<std::size_t>(header[2] + phones, 255));
    ClampCounts();
    BuildSlotsFromCounts();
}

// Lays out modules in a fixed kind order, two lines per slot: slot i gets port 2i, and byte 2
// holds the module's first line within its kind. Five lines of a kind take three slots, and
// placing stops at SlotCount, with unused slots left at 0xFF, which marks them empty.
void TData::BuildSlotsFromCounts() {
    if (ImageVariant == TImageVariant::Light)
        return;
    auto slots = Table(TTableId::HardwareSlots);
    std::ranges::fill(slots, 0xFF);
    std::size_t slot = 0;
    auto place = [&](std::size_t lines, std::uint8_t kind) {
        for (std::size_t line = 0; line < lines && slot < SlotCount; line += 2, ++slot) {
            auto entry = Record(TTableId::HardwareSlots, slot);
            entry[0] = static_cast<std::uint8_t>(2 * slot);
            entry[1] = kind;
            entry[2] = static_cast<std::uint8_t>(line);
            entry[3] = 0xFF;
        }
    };
    // Phones are counted among the internal lines; the min keeps the subtraction from wrapping
    // when the phone count exceeds the internal count.
    place(InternalLineCount() - std::min(SystemPhoneCount(), InternalLineCount()), ModuleKind::InternalLines);
    place(SystemPhoneCount(), ModuleKind::SystemPhones);
    place(ExternalLineCount(), ModuleKind::ExternalLines);
    place(EmLineCount(), ModuleKind::EmLines);
    place(GsmLineCount(), ModuleKind::GsmLines);
    place(IsdnChannelCount(), ModuleKind::Isdn);
    // Rebuilt here so the port tables match the new slots.
    DerivePorts();
}

} // namespace zelvo
