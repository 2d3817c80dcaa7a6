// TData: one exchange configuration in memory, a fixed set of byte tables in the exchange's
// own layout, plus the transfer engine that moves them and the service state of the
// exchange commands.
//
// Ownership: every table is allocated once, at its full size, when the image is made, and
// freed with it; nothing is ever reallocated, so spans into the tables stay valid for the
// image's life. A light image (the main window's) has only the few tables the service
// commands use; the others are absent and no operation touches them.
//
// Threading: an image lives on the user-interface thread; the engine is driven by the poll
// tick and by arriving answers, both on that thread.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "config/Bytes.h"
#include "config/ExchangeClock.h"
#include "config/TSiteData.h"
#include "config/TableCatalogue.h"

namespace zelvo {

class TTransferEngine;
class TEngineHost;
class TStagingArea;

enum class TImageVariant : std::uint8_t { Full, Light };

// Access levels granted by the password dialog.
namespace Access {
inline constexpr std::uint8_t User = 0;
inline constexpr std::uint8_t Supervisor = 1;
inline constexpr std::uint8_t None = 255;
} // namespace Access

// Line kinds as the high nibble of a module type.
namespace ModuleKind {
inline constexpr std::uint8_t InternalLines = 0x00;
inline constexpr std::uint8_t SystemPhones = 0x10;
inline constexpr std::uint8_t ExternalLines = 0x20;
inline constexpr std::uint8_t EmLines = 0x30;
inline constexpr std::uint8_t GsmLines = 0x40;
inline constexpr std::uint8_t Isdn = 0x50;
} // namespace ModuleKind

// The state of the service commands (identification, clock, reset, uploads, trace, records).
struct TServiceState {
    // hour, minute, day, month, century, year, second (BCD); an hour of 255: never read
    TExchangeClock ExchangeClock = UnreadClock;
    std::uint32_t RecordCounter = 0;
    std::uint32_t RecordTotal = 0;
    std::uint32_t UploadOffset = 0;
    std::uint32_t UploadCrc = 0;
    std::string UploadName;
    bool ExternalFlash = false;
    std::uint8_t IsdnModuleMask = 0;
    std::uint32_t IsdnModule = 0;
    std::uint8_t ResetMode = 0;
    std::chrono::system_clock::time_point ResetTime{};
    bool ResetDone = false;
    // The upload file's bytes while an upload runs; emptied when it ends.
    std::vector<std::uint8_t> UploadData;
    // Where a running ISDN trace appends the pieces it receives; null while none runs.
    std::ostream* TraceOut = nullptr;
    // The site data a running site-data command sends.
    TSiteData Site;
};

class TData {
public:
    explicit TData(TImageVariant variant);
    TData(TImageVariant variant, TEngineHost& host);
    ~TData();
    TData(const TData&) = delete;
    TData& operator=(const TData&) = delete;

    TImageVariant Variant() const { return ImageVariant; }
    // Takes over another image's configuration: every table both images hold, what the header
    // decides, the derived ports, the display orders, the access granted and whether it is
    // whole. Anything staged from older layouts is dropped; the engine stays as it is.
    void CopyFrom(const TData& other);
    TEngineHost& Host() const { return *EngineHost; }
    TTransferEngine& Engine() { return *TransferEngine; }
    const TTransferEngine& Engine() const { return *TransferEngine; }

    // Tables. An absent table (light image) gives an empty span.
    bool Has(TTableId id) const { return Tables[Index(id)] != nullptr; }
    Bytes Table(TTableId id);
    ConstBytes Table(TTableId id) const;
    Bytes Record(TTableId id, std::size_t index);
    ConstBytes Record(TTableId id, std::size_t index) const;

    // Capacity header and version.
    std::uint16_t VersionWord() const { return Version; }
    std::uint16_t EffectiveVersion() const { return Effective; }
    bool HasIsdnChannels() const { return IsdnPresent; }
    int AudioPortCount() const { return AudioPorts; }
    std::size_t InternalLineCount() const;
    std::size_t SystemPhoneCount() const;
    std::size_t ExternalLineCount() const;
    std::size_t EmLineCount() const;
    std::size_t GsmLineCount() const;
    std::size_t IsdnChannelCount() const;
    std::size_t IsdnLineCount() const { return IsdnChannelCount() / 2; }
    std::size_t RecordsInUse(TCountSource source) const;
    // Recomputes the version word, the effective version and the ISDN flag from the header.
    void UpdateVersion();
    // Header counts never exceed the table capacities, whatever an exchange or a file says.
    void ClampCounts();
    void SetProgramVersion();

    // Default records for records first .. first + count - 1 of a line kind.
    void InitInternalLines(std::size_t count, std::size_t first, bool assignNumbers);
    void InitSystemPhones(std::size_t count, std::size_t first);
    void InitExternalLines(std::size_t count, std::size_t first);
    void InitEmLines(std::size_t count, std::size_t first);
    void InitGsmLines(std::size_t count, std::size_t first);
    // Both arguments count ISDN channels; records are channel / 2.
    void InitIsdnLines(std::size_t count, std::size_t first);

    // Hardware slots and the port tables derived from them.
    void RenumberSlots();
    void DerivePorts();
    // An older exchange or file counts system telephones apart from internal lines and has
    // no slot table: converts the header and builds the slots from the counts.
    void ConvertOlderCapacityHeader();

    // Display orders by number.
    void SortInternalLines();
    void SortVirtualPorts();
    std::array<std::uint8_t, MaxInternalLines> InternalLineOrder{};
    std::array<std::uint8_t, VirtualPortCount> VirtualPortOrder{};

    // Fix-ups after every complete read and every file load.
    void Normalise();

    // The staging area of the older layouts, made on first use by a read or load of older
    // software's parts.
    TStagingArea& Staging();
    bool HasStaging() const { return StagingArea != nullptr; }
    // Turns what was staged into the current tables and releases the area. False when some
    // ringing list had to be dropped. Nothing happens without a staging area.
    bool FinishOlderLayouts();
    // Builds the module slots from the header's counts, in kind order, for configurations of
    // software that had no slot table.
    void BuildSlotsFromCounts();

    // Factory values in every configuration table; default records for the full capacity,
    // or with keepCounts for the header's counts.
    void SetFactoryValues(bool keepCounts);

    // Start entry of ringing table t (0..99) in RingingTables; 0xFFFF = none. The image keeps
    // these values least significant byte first; they travel high byte first.
    std::uint16_t RingingStart(std::size_t t) const { return GetLe16(Table(TTableId::RingingIndex), 2 * t); }
    void SetRingingStart(std::size_t t, std::uint16_t entry) { SetLe16(Table(TTableId::RingingIndex), 2 * t, entry); }

    std::uint8_t AccessLevel = Access::None;
    TServiceState Service;

    // A read from the exchange that did not reach its end (cancelled, failed) leaves the
    // tables from the block it stopped at on at factory values. Such an image must never be
    // written to an exchange: it would replace the rest of the exchange's configuration with
    // factory values. The read sequence position it stopped at; -1 when the image is whole.
    int IncompleteFrom = -1;
    bool Incomplete() const { return IncompleteFrom >= 0; }

    // Bytes of the older system-telephone layout (exchanges from 1.70 below effective 2.10)
    // that the current layout has no place for: the odd bytes 41 to 79 and byte 81 of each
    // record, kept as read so a write to such an exchange sends them back unchanged.
    static constexpr std::size_t OlderPhoneExtraBytes = 21;
    std::array<std::uint8_t, MaxSystemPhones * OlderPhoneExtraBytes> OlderPhoneExtras{};

private:
    static constexpr std::size_t Index(TTableId id) { return static_cast<std::size_t>(id); }

    TImageVariant ImageVariant;
    TEngineHost* EngineHost;
    std::array<std::unique_ptr<std::uint8_t[]>, TableCount> Tables;
    std::unique_ptr<TTransferEngine> TransferEngine;
    std::unique_ptr<TStagingArea> StagingArea;
    std::uint16_t Version = 0;
    std::uint16_t Effective = 0;
    bool IsdnPresent = false;
    int AudioPorts = 0;
};

} // namespace zelvo
