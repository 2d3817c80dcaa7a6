/*
 * Saves and loads the configuration image as a file made of a "ZX" or "ZC" tag, a format byte, the
 * access level byte, a seven-byte capacity header and length-prefixed records; "ZX" files add a
 * CRC-32 and a password trailer. Saving runs each block of the read sequence in forced-write mode
 * and stores each built request as a record, with placeholders where the passwords were. Loading
 * checks tag, record walk and checksum before it resets the image, then hands each record to its
 * block's answer handler and finishes with the conversions of older layouts, sorting and
 * normalising. Inspection reports the same header and checks without touching the image.
 */
#include "file/ConfigFile.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <system_error>

#include "config/DosDateTime.h"
#include "config/ShortDialConversion.h"
#include "config/Symbols.h"
#include "config/TData.h"
#include "config/Version.h"
#include "config/fields/GlobalSettingsFields.h"
#include "config/older/TStagingArea.h"
#include "engine/BlockSequence.h"
#include "engine/PasswordQuestions.h"
#include "engine/TDialogStyle.h"
#include "engine/TEngineHost.h"
#include "engine/TOperationRunner.h"
#include "engine/TTableBlock.h"
#include "engine/TTransferEngine.h"
#include "engine/blocks/OlderLayouts.h"
#include "file/FileRecords.h"
#include "link/Crc32.h"
#include "storage/SafeWrite.h"
#include "text/TextArgs.h"

namespace zelvo {

namespace {

// Two tag bytes, format, level and the seven header bytes: 2 + 1 + 1 + 7 = 11, where the records
// begin.
constexpr std::size_t HeaderEnd = 11;   // "ZX", format, level, capacity header
// Four CRC bytes, little-endian, then twelve trailer bytes whose first eight carry the supervisor
// and user passwords.
constexpr std::size_t TrailerSize = 16; // CRC and the password trailer
// Offsets inside the global settings table; in a built request the table bytes follow three
// leading bytes, so the placeholders go at 3 plus these.
constexpr std::size_t SupervisorPassword = GlobalSetting::SupervisorPassword.Offset;
constexpr std::size_t UserPassword = GlobalSetting::UserPassword.Offset;
// Configuration files are a few tens of kilobytes; anything far larger is not one.
constexpr std::uintmax_t LargestFile = 16u << 20;

// What the table records carry in place of the two passwords.
const SymbolCodes SupervisorPlaceholder = TextToCodes("*#*#", 4);
const SymbolCodes UserPlaceholder = TextToCodes("#*#*", 4);

bool StartsWith(ConstBytes bytes, std::string_view text) {
    return bytes.size() >= text.size() && std::equal(text.begin(), text.end(), bytes.begin());
}

std::string Text(const TData& data, int id) {
    return data.Host().Texts().GetText(id);
}

// Every failure clears the access level, shows the caption and the text with any detail on its own
// line, and returns the status with that detail.
TFileResult Fail(TData& data, TOperationRunner& runner, TFileStatus status, int caption, int text, TMessageIcon icon,
                 std::string detail = {}) {
    data.AccessLevel = Access::None;
    std::string message = Text(data, text);
    if (!detail.empty())
        message += "\n" + detail;
    runner.ShowMessage(Text(data, caption), message, icon);
    return {status, std::move(detail)};
}

// The size is checked before the file is opened, so an oversized file is never read; a read
// shorter than the reported size counts as an error.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path, std::string& reason) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        reason = error.message();
        return std::nullopt;
    }
    if (size > LargestFile) {
        reason = "file too large";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = "cannot open";
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.gcount() != static_cast<std::streamsize>(bytes.size())) {
        reason = "read error";
        return std::nullopt;
    }
    return bytes;
}

// The length counts its own two bytes and is stored low byte first: a 130-byte payload gets 132 as
// 0x84 0x00. The CRC runs over both the length bytes and the payload.
void PutRecord(std::vector<std::uint8_t>& out, std::uint32_t& crc, ConstBytes payload) {
    const auto length = static_cast<std::uint16_t>(payload.size() + 2);
    const std::array<std::uint8_t, 2> lengthBytes = {static_cast<std::uint8_t>(length),
                                                     static_cast<std::uint8_t>(length >> 8)};
    out.insert(out.end(), lengthBytes.begin(), lengthBytes.end());
    out.insert(out.end(), payload.begin(), payload.end());
    crc = Crc32Update(crc, lengthBytes);
    crc = Crc32Update(crc, payload);
}

// Non-table blocks, such as the upload blocks, give null here and their records are skipped.
const TTableBlock* ConfigurationBlock(int id) {
    return dynamic_cast<const TTableBlock*>(FindBlock(id));
}

// Hands the records of a file to the blocks' answer handlers, as if the exchange had sent
// them. Records for anything but a part inside a configuration table are skipped.
void ReadRecords(TData& data, const std::vector<ConstBytes>& records) {
    // The answer is built as a 0 status byte followed by the whole record (id, part, data), the
    // shape the handlers get from the exchange. A result of 134 stops the remaining records.
    std::vector<std::uint8_t> answer;
    for (const ConstBytes record : records) {
        const int id = record[0];
        const std::uint8_t part = record[1];
        const TTableBlock* block = ConfigurationBlock(id);
        // Mode 0 is the read mode, so the handlers store the record's bytes into the image.
        TBlockCall call{data, data.Engine(), id, part, 0};
        if (!block || !block->PartFits(call, part))
            continue;
        answer.assign(1, 0);
        answer.insert(answer.end(), record.begin(), record.end());
        if (block->Answer(call, answer) == 134)
            return;
    }
}

bool HasRecordFor(const std::vector<ConstBytes>& records, int blockId) {
    return std::ranges::any_of(records, [&](ConstBytes record) { return record[0] == blockId; });
}

} // namespace

// Records follow the header in the order of the read sequence, so a load replays them in the order
// a read from the exchange would.
std::vector<std::uint8_t> BuildFileBytes(TData& data) {
    std::vector<std::uint8_t> out = {'Z', 'X', CurrentFileFormat, data.AccessLevel};
    // Every table of the image is in the current layout, whatever exchange it came from, so
    // the file is written under the program's own version and read back without conversion.
    const std::uint16_t version = ProgramVersionWord();
    std::array<std::uint8_t, 7> header{};
    std::ranges::copy(data.Table(TTableId::CapacityHeader), header.begin());
    // The first two header bytes take the program's version, high byte first; the CRC starts here,
    // after the tag, format and level bytes, as the loader expects.
    header[0] = static_cast<std::uint8_t>(version >> 8);
    header[1] = static_cast<std::uint8_t>(version);
    out.insert(out.end(), header.begin(), header.end());
    std::uint32_t crc = Crc32Update(Crc32Start, header);

    std::vector<std::uint8_t> buffer(RequestBufferSize);
    for (int position = Sequence::ReadFirst + 1; position < Sequence::ReadEnd; ++position) {
        const int id = FixedSequence[static_cast<std::size_t>(position)];
        const TBlock* block = FindBlock(id);
        if (!block)
            continue;
        // A part number fits one byte, so at most 256 parts; a Build shorter than 3 bytes (0 when
        // there is no such part) ends this block's parts.
        for (int part = 0; part < 256; ++part) {
            TBlockCall call{data,   data.Engine(), id, static_cast<std::uint8_t>(part), 1, TBuildVariant::ForcedWrite,
                            version};
            const std::size_t length = block->Build(call, buffer);
            if (length < 3)
                break;
            const auto payload = std::span(buffer).first(length);
            if (id == 0) { // the passwords travel only in the trailer
                std::ranges::copy(SupervisorPlaceholder, payload.begin() + 3 + SupervisorPassword);
                std::ranges::copy(UserPlaceholder, payload.begin() + 3 + UserPassword);
            }
            PutRecord(out, crc, payload);
        }
    }

    // Each of the twelve trailer bytes is XORed with the CRC byte i % 4, lowest first: byte 5
    // takes crc >> 8. The four bytes after the passwords stay zero before the XOR.
    crc = Crc32Finish(crc);
    std::array<std::uint8_t, 12> trailer{};
    const auto global = data.Table(TTableId::GlobalSettings);
    std::copy_n(global.begin() + SupervisorPassword, 4, trailer.begin());
    std::copy_n(global.begin() + UserPassword, 4, trailer.begin() + 4);
    for (std::size_t i = 0; i < trailer.size(); ++i)
        trailer[i] ^= static_cast<std::uint8_t>(crc >> (8 * (i % 4)));
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
    out.insert(out.end(), trailer.begin(), trailer.end());
    return out;
}

// An existing file whose level byte differs from the current level leads to a question worded by
// whether a supervisor saved it; declining writes nothing. A file shorter than four bytes asks
// nothing.
TFileResult SaveFile(TData& data, const std::filesystem::path& path, TOperationRunner& runner) {
    data.Host().CloseDifferenceWindow();
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        std::ifstream in(path, std::ios::binary);
        std::array<char, 4> start{};
        if (in.read(start.data(), 4) && static_cast<std::uint8_t>(start[3]) != data.AccessLevel) {
            const bool savedBySupervisor = static_cast<std::uint8_t>(start[3]) == Access::Supervisor;
            TDialogSetup question{Text(data, 2010), Text(data, savedBySupervisor ? 2012 : 2013),
                                  DialogStyle::YesNoMessage, 2, Text(data, 2014)};
            if (!runner.AskYesNo(question))
                return {TFileStatus::Cancelled, {}};
        }
    }
    // The change date of the level that saves, as after a write to the exchange.
    const std::size_t dateAt = data.AccessLevel == Access::Supervisor ? 11 : 7;
    SetLe32(data.Table(TTableId::ModemSettings), dateAt, DosDateTime(data.Host().Now()));

    const std::vector<std::uint8_t> bytes = BuildFileBytes(data);
    std::string reason;
    // The message shows the path and the reason, and the same text goes back as the result's
    // detail.
    if (!WriteFileSafely(path, bytes, reason)) {
        const std::string detail = path.string() + ": " + reason;
        runner.ShowMessage(Text(data, 2031), Text(data, 9700) + "\n" + detail, TMessageIcon::Error);
        return {TFileStatus::WriteFailed, detail};
    }
    return {};
}

TFileResult LoadFileBytes(TData& data, ConstBytes bytes, TOperationRunner& runner) {
    data.Host().CloseDifferenceWindow();
    // The whole file is checked before the image is touched: a damaged file loads nothing.
    if (bytes.size() >= 3 && StartsWith(bytes, "ZC") && bytes[2] == 1)
        return Fail(data, runner, TFileStatus::OldestLayout, 2011, 2007, TMessageIcon::Warning);
    // Only "ZX" files have the CRC and trailer; "ZC" files end with their last record.
    const bool checked = StartsWith(bytes, "ZX");
    if (!checked && !StartsWith(bytes, "ZC"))
        return Fail(data, runner, TFileStatus::NotConfiguration, 2031, 9722, TMessageIcon::Error);
    // A "ZC" file needs at least 11 bytes, a "ZX" file at least 27.
    if (bytes.size() < HeaderEnd + (checked ? TrailerSize : 0))
        return Fail(data, runner, TFileStatus::Damaged, 2031, 2045, TMessageIcon::Error);

    // The format byte lies outside the checksum, so the walk is what vouches for it: records
    // read by the wrong length rule, or by an unknown one, do not end where the trailer begins.
    const std::uint8_t format = bytes[2];
    const std::size_t recordsEnd = bytes.size() - (checked ? TrailerSize : 0);
    const TRecordWalk walk = WalkRecords(bytes.subspan(HeaderEnd, recordsEnd - HeaderEnd), format);
    if (!walk.EndsCleanly)
        return Fail(data, runner, TFileStatus::Damaged, 2031, 2045, TMessageIcon::Error);
    std::array<std::uint8_t, 8> passwords{};
    if (checked) {
        // The stored CRC covers bytes from offset 4 up to the end of the records, matching what
        // BuildFileBytes summed.
        const std::uint32_t stored = GetLe32(bytes, recordsEnd);
        const std::uint32_t computed = Crc32(bytes.subspan(4, recordsEnd - 4));
        if (stored != computed)
            return Fail(data, runner, TFileStatus::Damaged, 2031, 2045, TMessageIcon::Error);
        // Since the stored and computed CRC match here, XOR with the computed one reverses what
        // the save applied.
        for (std::size_t i = 0; i < passwords.size(); ++i)
            passwords[i] = bytes[recordsEnd + 4 + i] ^ static_cast<std::uint8_t>(computed >> (8 * (i % 4)));
    }

    // Only after every check passes is the image reset, so a rejected file leaves the previous
    // image as it was.
    data.SetFactoryValues(false);
    // The seven header bytes are taken and their counts clamped before any record is handed over.
    std::ranges::copy(bytes.subspan(4, 7), data.Table(TTableId::CapacityHeader).begin());
    data.ClampCounts();
    ReadRecords(data, walk.Records);

    // The passwords overwrite the placeholders the global settings record carried; a "ZC" file
    // keeps what its records held.
    if (checked) {
        auto global = data.Table(TTableId::GlobalSettings);
        std::copy_n(passwords.begin(), 4, global.begin() + SupervisorPassword);
        std::copy_n(passwords.begin() + 4, 4, global.begin() + UserPassword);
    }
    // A false result means ringing could not be placed; the warning waits until the load is
    // otherwise done.
    const bool ringingPlaced = data.FinishOlderLayouts();
    // Software without a slot table: the modules follow from the counts.
    if (data.VersionWord() < OlderLayoutsBelow && !HasRecordFor(walk.Records, 40))
        data.BuildSlotsFromCounts();

    AskFileAccess(data, runner);
    // The short-dial conversion uses the file's version word, read before SetProgramVersion
    // replaces it.
    if (EffectiveVersionOf(data.VersionWord()) < OlderShortDialBelow)
        ConvertOlderShortDial(data);
    data.SortInternalLines();
    data.SortVirtualPorts();
    data.Normalise();
    const std::size_t lostRouteNames = LostRouteNames(data);
    // From here the image carries the program's version, as every saved file does.
    data.SetProgramVersion();
    if (!ringingPlaced)
        runner.ShowMessage(Text(data, 2011), Text(data, 2053), TMessageIcon::Warning);
    if (lostRouteNames > 0)
        runner.ShowMessage(Text(data, 2011), WithArgs(Text(data, 9747), {std::to_string(lostRouteNames)}),
                           TMessageIcon::Warning);
    return {};
}

// A file that cannot be read leaves the image untouched apart from the cleared access level, and
// shows no message, unlike the failures in LoadFileBytes.
TFileResult LoadFile(TData& data, const std::filesystem::path& path, TOperationRunner& runner) {
    std::string reason;
    const auto bytes = ReadWholeFile(path, reason);
    if (!bytes) {
        data.Host().CloseDifferenceWindow();
        data.AccessLevel = Access::None;
        return {TFileStatus::OpenFailed, path.string() + ": " + reason};
    }
    return LoadFileBytes(data, *bytes, runner);
}

// Each early return hands back what has been filled so far: files shorter than four bytes or with
// an unknown tag give an empty info, and the oldest "ZC" format is not walked.
TFileInfo InspectFileBytes(ConstBytes bytes) {
    TFileInfo info;
    if (bytes.size() < 4 || !(StartsWith(bytes, "ZX") || StartsWith(bytes, "ZC")))
        return info;
    info.Format = std::string(bytes.begin(), bytes.begin() + 2);
    info.FormatVersion = bytes[2];
    info.AccessLevel = bytes[3];
    info.Oldest = info.Format == "ZC" && info.FormatVersion == 1;
    info.KnownFormat = !info.Oldest && KnownFileFormat(info.FormatVersion);
    if (bytes.size() >= HeaderEnd)
        info.Header.assign(bytes.begin() + 4, bytes.begin() + HeaderEnd);
    if (info.Oldest || bytes.size() < HeaderEnd)
        return info;
    std::size_t recordsEnd = bytes.size();
    info.HasChecksum = info.Format == "ZX";
    if (info.HasChecksum) {
        if (bytes.size() < HeaderEnd + TrailerSize)
            return info;
        recordsEnd -= TrailerSize;
        // A bad checksum does not stop the walk, so the record count and clean end are still
        // reported.
        info.ChecksumGood = GetLe32(bytes, recordsEnd) == Crc32(bytes.subspan(4, recordsEnd - 4));
    }
    const TRecordWalk walk = WalkRecords(bytes.subspan(HeaderEnd, recordsEnd - HeaderEnd), info.FormatVersion);
    info.Records = walk.Records.size();
    info.RecordsEndCleanly = walk.EndsCleanly;
    return info;
}

} // namespace zelvo
