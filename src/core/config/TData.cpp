/*
 * Implements the configuration image. The constructor allocates the tables its variant needs,
 * spans give access to whole tables or fixed-size records, and the capacity header's bytes drive
 * the line counts, the version and the ISDN flag. The count accessors clamp header values to the
 * table capacities, while ClampCounts writes the clamped values back. UpdateVersion must run after
 * any header change so the cached version fields follow it. CopyFrom and FinishOlderLayouts both
 * release the staging area.
 */
#include "config/TData.h"

#include <algorithm>
#include <cstring>

#include "config/Version.h"
#include "config/older/TStagingArea.h"
#include "engine/TEngineHost.h"
#include "engine/TTransferEngine.h"

namespace zelvo {

TData::TData(TImageVariant variant) : TData(variant, TEngineHost::Null()) {}

TData::TData(TImageVariant variant, TEngineHost& host) : ImageVariant(variant), EngineHost(&host) {
    // A light image allocates only the rows marked InLightImage; the other pointers stay null, and
    // Table gives empty spans for them.
    for (const TTableRow& row : TableCatalogue)
        if (variant == TImageVariant::Full || row.InLightImage)
            Tables[Index(row.Id)] = std::make_unique<std::uint8_t[]>(row.Size); // zero-filled
    // The engine is made before the early return, so a light image has one too.
    TransferEngine = std::make_unique<TTransferEngine>(*this);
    if (variant == TImageVariant::Light)
        return; // a light image keeps its zeros until the exchange answers
    SetProgramVersion();
    // Byte 0 of the information block is its memory mark, so 0xFF here reads as an exchange that
    // said nothing of its memory.
    std::ranges::fill(Table(TTableId::ExchangeInfo), 0xFF);
    std::ranges::fill(Table(TTableId::HardwareSlots), 0xFF);
    SetFactoryValues(false);
}

TData::~TData() = default;

Bytes TData::Table(TTableId id) {
    auto& table = Tables[Index(id)];
    return table ? Bytes(table.get(), TableRow(id).Size) : Bytes();
}

ConstBytes TData::Table(TTableId id) const {
    const auto& table = Tables[Index(id)];
    return table ? ConstBytes(table.get(), TableRow(id).Size) : ConstBytes();
}

Bytes TData::Record(TTableId id, std::size_t index) {
    const std::size_t size = TableRow(id).RecordSize;
    // Record 3 of 40-byte records spans bytes 120 to 159.
    return Table(id).subspan(index * size, size);
}

ConstBytes TData::Record(TTableId id, std::size_t index) const {
    const std::size_t size = TableRow(id).RecordSize;
    return Table(id).subspan(index * size, size);
}

namespace {
std::uint8_t HeaderByte(const TData& data, std::size_t at) {
    return data.Table(TTableId::CapacityHeader)[at];
}
} // namespace

std::size_t TData::InternalLineCount() const {
    // A header claiming more lines than the table holds is capped, so counts never index past the
    // records.
    return std::min<std::size_t>(HeaderByte(*this, 2), MaxInternalLines);
}
std::size_t TData::SystemPhoneCount() const {
    return std::min<std::size_t>(HeaderByte(*this, 3), MaxSystemPhones);
}
std::size_t TData::ExternalLineCount() const {
    return std::min<std::size_t>(HeaderByte(*this, 4), MaxExternalLines);
}
std::size_t TData::EmLineCount() const {
    return std::min<std::size_t>(HeaderByte(*this, 5) & 0x0F, MaxEmLines);
}
std::size_t TData::GsmLineCount() const {
    return std::min<std::size_t>(HeaderByte(*this, 5) >> 4, MaxGsmLines);
}
std::size_t TData::IsdnChannelCount() const {
    return std::min<std::size_t>(HeaderByte(*this, 6), MaxIsdnChannels);
}

std::size_t TData::RecordsInUse(TCountSource source) const {
    switch (source) {
    case TCountSource::InternalLines:
        return InternalLineCount();
    case TCountSource::SystemPhones:
        return SystemPhoneCount();
    case TCountSource::ExternalLines:
        return ExternalLineCount();
    case TCountSource::EmLines:
        return EmLineCount();
    case TCountSource::GsmLines:
        return GsmLineCount();
    case TCountSource::IsdnLines:
        // ISDN records hold two channels each, so 6 channels give 3 records.
        return IsdnLineCount();
    case TCountSource::None:
        break;
    }
    return 0;
}

void TData::UpdateVersion() {
    const auto header = Table(TTableId::CapacityHeader);
    // Header bytes 0x02 and 0x20 form the word 0x0220, high byte first.
    Version = static_cast<std::uint16_t>((header[0] << 8) | header[1]);
    Effective = EffectiveVersionOf(Version);
    IsdnPresent = header[6] != 0;
}

void TData::ClampCounts() {
    auto header = Table(TTableId::CapacityHeader);
    header[2] = static_cast<std::uint8_t>(std::min<std::size_t>(header[2], MaxInternalLines));
    header[3] = static_cast<std::uint8_t>(std::min<std::size_t>(header[3], MaxSystemPhones));
    header[4] = static_cast<std::uint8_t>(std::min<std::size_t>(header[4], MaxExternalLines));
    const auto em = std::min<std::size_t>(header[5] & 0x0F, MaxEmLines);
    const auto gsm = std::min<std::size_t>(header[5] >> 4, MaxGsmLines);
    // E&M and GSM counts share byte 5, so each is clamped on its own and then repacked with GSM in
    // the high nibble.
    header[5] = static_cast<std::uint8_t>((gsm << 4) | em);
    header[6] = static_cast<std::uint8_t>(std::min<std::size_t>(header[6], MaxIsdnChannels));
    // Recomputed so the cached fields match the header just written.
    UpdateVersion();
}

void TData::SetProgramVersion() {
    const std::uint16_t word = ProgramVersionWord();
    auto header = Table(TTableId::CapacityHeader);
    header[0] = static_cast<std::uint8_t>(word >> 8);
    header[1] = static_cast<std::uint8_t>(word);
    UpdateVersion();
}

} // namespace zelvo

namespace zelvo {

TStagingArea& TData::Staging() {
    if (!StagingArea)
        StagingArea = std::make_unique<TStagingArea>();
    return *StagingArea;
}

void TData::CopyFrom(const TData& other) {
    for (std::size_t i = 0; i < TableCount; ++i)
        if (Tables[i] && other.Tables[i])
            std::memcpy(Tables[i].get(), other.Tables[i].get(), TableRow(static_cast<TTableId>(i)).Size);
    // Staged older-layout data belongs to the previous content; the cached version and the derived
    // ports are then rebuilt from the copied tables.
    StagingArea.reset();
    UpdateVersion();
    DerivePorts();
    InternalLineOrder = other.InternalLineOrder;
    VirtualPortOrder = other.VirtualPortOrder;
    AccessLevel = other.AccessLevel;
    IncompleteFrom = other.IncompleteFrom;
}

bool TData::FinishOlderLayouts() {
    if (!StagingArea)
        return true;
    // The area is released whether or not every ringing list was placed.
    const bool allPlaced = StagingArea->Finish(*this);
    StagingArea.reset();
    return allPlaced;
}

} // namespace zelvo
