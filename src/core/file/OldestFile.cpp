// The oldest configuration file: one fixed layout of older-software tables, loaded only by
// its own command and converted through the staging area.
#include <algorithm>
#include <fstream>
#include <vector>

#include "config/ShortDialConversion.h"
#include "config/TData.h"
#include "config/Version.h"
#include "config/older/TStagingArea.h"
#include "engine/PasswordQuestions.h"
#include "engine/TEngineHost.h"
#include "engine/TOperationRunner.h"
#include "engine/blocks/Blocks.h"
#include "file/ConfigFile.h"

namespace zelvo {

namespace {

// Where each part of the layout starts.
namespace At {
constexpr std::size_t Header = 4;
constexpr std::size_t GlobalSettings = 11;
constexpr std::size_t DialAnalysis = 256;
constexpr std::size_t Routes = 1756;
constexpr std::size_t Authorisation1 = 2212;
constexpr std::size_t Authorisation2 = 2292;
constexpr std::size_t Authorisation3 = 2372; // tables 3 to 6, 160 bytes each
constexpr std::size_t EmergencyNumbers = 3012;
constexpr std::size_t GroupRecords = 3052;
constexpr std::size_t ServiceNumbering = 3214;
constexpr std::size_t LineNumbers = 3694; // 3 symbols per line
constexpr std::size_t InternalLines = 3862;
constexpr std::size_t InternalServices = 6662;
constexpr std::size_t ExternalLines = 9798;
constexpr std::size_t ExternalAccess = 13782;
constexpr std::size_t SpeedDialIndex = 16902; // the first 100 entries
constexpr std::size_t SpeedDialFlags = 17102; // the first 100 bytes
constexpr std::size_t PhoneReferences = 17202;
constexpr std::size_t SpeedDialPool = 19122; // the first 14868 bytes
constexpr std::size_t PhoneKeys = 33990;
constexpr std::size_t PhoneTails = 34710;
constexpr std::size_t End = 37710;
} // namespace At

// Fills the table from its first byte with count bytes taken from offset at; the size test in
// LoadOldestFileBytes is what keeps at + count inside the input.
void Copy(TData& data, TTableId table, ConstBytes bytes, std::size_t at, std::size_t count) {
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), count, data.Table(table).begin());
}

std::string Text(const TData& data, int id) {
    return data.Host().Texts().GetText(id);
}

} // namespace

// The layout is recognised by byte 2 being 1 and the file not starting with "ZX". Anything else,
// or anything shorter than At::End, resets the access level to None, shows a warning and loads
// nothing. Every read below uses a fixed offset below At::End.
TFileResult LoadOldestFileBytes(TData& data, ConstBytes bytes, TOperationRunner& runner) {
    data.Host().CloseDifferenceWindow();
    const bool oldest = bytes.size() >= 4 && bytes[2] == 1 && !(bytes[0] == 'Z' && bytes[1] == 'X');
    if (!oldest || bytes.size() < At::End) {
        data.AccessLevel = Access::None;
        runner.ShowMessage(Text(data, 2011), Text(data, 6140), TMessageIcon::Warning);
        return {TFileStatus::NotOldestLayout, {}};
    }
    data.SetFactoryValues(false);
    TStagingArea& staging = data.Staging();
    staging.Source = TOlderSource::OldestFile;

    // The header is taken as an identification answer, which converts its older form.
    std::vector<std::uint8_t> identity = {0};
    // The identification answer is a 0 byte followed by the 7 header bytes at offsets 4 to 10,
    // which end where the global settings begin at 11.
    identity.insert(identity.end(), bytes.begin() + At::Header, bytes.begin() + At::Header + 7);
    TBlockCall call{data, data.Engine(), 100, 0, 0};
    blocks::Identification().Answer(call, identity);

    staging.StoreGlobalSettings(data, bytes.subspan(At::GlobalSettings, OlderSize::GlobalSettings));
    Copy(data, TTableId::DialAnalysis, bytes, At::DialAnalysis, 1500);
    Copy(data, TTableId::Routes, bytes, At::Routes, 456);
    Copy(data, TTableId::AuthorisationTable1, bytes, At::Authorisation1, 80);
    Copy(data, TTableId::AuthorisationTable2, bytes, At::Authorisation2, 80);
    const TTableId wide[] = {TTableId::AuthorisationTable3, TTableId::AuthorisationTable4,
                             TTableId::AuthorisationTable5, TTableId::AuthorisationTable6};
    // Four tables of 160 bytes start at 2372, 2532, 2692 and 2852; the last one ends at 3012,
    // where the emergency numbers begin.
    for (std::size_t t = 0; t < 4; ++t)
        Copy(data, wide[t], bytes, At::Authorisation3 + 160 * t, 160);
    Copy(data, TTableId::EmergencyNumbers, bytes, At::EmergencyNumbers, 40);
    // The two group records are read from 3052 and 3133, 81 bytes apart, inside the 162 bytes
    // before ServiceNumbering.
    for (std::size_t g = 0; g < 2; ++g)
        TStagingArea::StoreGroupRecord(data, g, bytes.subspan(At::GroupRecords + 81 * g, OlderSize::GroupRecord));
    Copy(data, TTableId::ServiceNumbering, bytes, At::ServiceNumbering, 480);

    // The file holds 3 bytes per line number, but the table has 4 per entry. Each copy fills only
    // the first 3 bytes of its entry and leaves the fourth as it was. The DDI table then takes a
    // copy of the whole numbers table.
    auto numbers = data.Table(TTableId::InternalLineNumbers);
    for (std::size_t n = 0; n < MaxInternalLines; ++n)
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(At::LineNumbers + 3 * n), 3, numbers.begin() + 4 * n);
    std::ranges::copy(numbers, data.Table(TTableId::InternalLineDdi).begin());
    // Per line, the file holds 50 bytes of line data and 56 bytes of services; per external line,
    // 166 and 130; per system phone, 64, 24 and 100.
    for (std::size_t n = 0; n < MaxInternalLines; ++n) {
        staging.StoreInternalLine(data, n, bytes.subspan(At::InternalLines + 50 * n, OlderSize::InternalLine));
        TStagingArea::StoreInternalServices(data, n,
                                            bytes.subspan(At::InternalServices + 56 * n, OlderSize::InternalServices));
    }
    for (std::size_t e = 0; e < MaxExternalLines; ++e) {
        staging.StoreExternalLine(data, e, bytes.subspan(At::ExternalLines + 166 * e, OlderSize::ExternalLine));
        TStagingArea::StoreExternalAccess(data, e,
                                          bytes.subspan(At::ExternalAccess + 130 * e, OlderSize::ExternalAccess));
    }
    Copy(data, TTableId::CommonSpeedDialIndex, bytes, At::SpeedDialIndex, 200);
    Copy(data, TTableId::CommonSpeedDialFlags, bytes, At::SpeedDialFlags, 100);
    Copy(data, TTableId::SpeedDialPool, bytes, At::SpeedDialPool, 14868);
    for (std::size_t p = 0; p < MaxSystemPhones; ++p) {
        staging.StorePhoneReferences(p, bytes.subspan(At::PhoneReferences + 64 * p, OlderSize::PhoneReferences));
        TStagingArea::StorePhoneKeys(data, p, bytes.subspan(At::PhoneKeys + 24 * p, OlderSize::PhoneKeys));
        staging.StorePhoneTail(data, p, bytes.subspan(At::PhoneTails + 100 * p, OlderSize::PhoneTail));
    }

    // FinishOlderLayouts runs after every part has been staged. When it reports false, the warning
    // is shown only after the image is finished.
    AskFileAccess(data, runner);
    const bool ringingPlaced = data.FinishOlderLayouts();
    // The short-dial pool of such old software is in the older entry form as well.
    if (EffectiveVersionOf(data.VersionWord()) < OlderShortDialBelow)
        ConvertOlderShortDial(data);
    data.SortInternalLines();
    data.Normalise();
    data.SetProgramVersion();
    if (!ringingPlaced)
        runner.ShowMessage(Text(data, 2011), Text(data, 2053), TMessageIcon::Warning);
    return {};
}

// At most At::End bytes are read. A shorter file gives fewer bytes, and the byte loader then
// refuses it; anything past At::End is never read. An open failure resets the access level like a
// refusal does, but shows no message.
TFileResult LoadOldestFile(TData& data, const std::filesystem::path& path, TOperationRunner& runner) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        data.Host().CloseDifferenceWindow();
        data.AccessLevel = Access::None;
        return {TFileStatus::OpenFailed, path.string() + ": cannot open"};
    }
    std::vector<std::uint8_t> bytes(At::End);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return LoadOldestFileBytes(data, bytes, runner);
}

} // namespace zelvo
