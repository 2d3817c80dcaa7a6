// Converting the layouts of software below 1.70 (and of the oldest configuration file) into
// the current tables. Some older records hold facts that the current layout keeps in other
// tables (department and bundle membership as bits per line, ringing lists inside the
// external line records); those bytes wait here until every part has arrived, and Finish
// turns them into the current tables. The area exists only while such a conversion runs.
#pragma once

#include <array>
#include <cstdint>

#include "config/Bytes.h"
#include "config/Version.h"

namespace zelvo {

class TData;

namespace OlderSize {
inline constexpr std::size_t GlobalSettings = 245;
inline constexpr std::size_t GroupRecord = 81;
inline constexpr std::size_t InternalLine = 50;
inline constexpr std::size_t InternalServices = 56; // oldest file only
inline constexpr std::size_t ExternalLine = 166;
inline constexpr std::size_t ExternalAccess = 130; // oldest file only
inline constexpr std::size_t PhoneReferences = 64;
inline constexpr std::size_t PhoneKeys = 24;
inline constexpr std::size_t PhoneTail = 100;
} // namespace OlderSize

// Where the staged parts came from. An exchange (or a configuration file, whose records are
// the exchange's blocks) sends some current tables of its own from 1.60 on; the oldest file
// carries none of them.
enum class TOlderSource : std::uint8_t { Exchange, OldestFile };

class TStagingArea {
public:
    static constexpr std::size_t Size = 5208;
    TStagingArea();

    // Each takes the bytes of an older part that arrived (possibly fewer than its size).
    void StoreGlobalSettings(TData& data, ConstBytes older);
    static void StoreGroupRecord(TData& data, std::size_t group, ConstBytes older);
    void StoreInternalLine(TData& data, std::size_t line, ConstBytes older);
    static void StoreInternalServices(TData& data, std::size_t line, ConstBytes older);
    void StoreExternalLine(TData& data, std::size_t line, ConstBytes older);
    static void StoreExternalAccess(TData& data, std::size_t line, ConstBytes older);
    void StorePhoneReferences(std::size_t phone, ConstBytes older);
    static void StorePhoneKeys(TData& data, std::size_t phone, ConstBytes older);
    void StorePhoneTail(TData& data, std::size_t phone, ConstBytes older);

    // Builds the default bundle of each line and the ringing tables from what was staged, and
    // departments, bundles and the E&M, GSM and ISDN bytes older software lacked, where the
    // source did not send those tables itself; the oldest file's routes get their bundle
    // index. False when some ringing list did not fit into the part of the ringing tables
    // that travels, and was dropped.
    bool Finish(TData& data) const;

    std::array<std::uint8_t, Size> Bytes{};
    TOlderSource Source = TOlderSource::Exchange;

private:
    void BuildDepartments(TData& data) const;
    // Converts each line's default bundle; with buildTable, also the bundles from the bits.
    void BuildBundles(TData& data, bool buildTable) const;

    static constexpr std::size_t LineOrder = 0;            // 56 internal lines
    static constexpr std::size_t TrunkOrder = 56;          // 24 external lines
    static constexpr std::size_t DepartmentBits = 80;      // per internal line
    static constexpr std::size_t TrunkBundleBits = 136;    // per external line
    static constexpr std::size_t LineBundleBits = 160;     // per internal line
    static constexpr std::size_t PhoneReferenceArea = 216; // 64 bytes per system telephone
    static constexpr std::size_t RingingLists = 2136;      // 128 bytes per external line
};

} // namespace zelvo
