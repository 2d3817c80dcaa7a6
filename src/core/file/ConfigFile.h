// The configuration file (".cfg"): a stream of block records that reuses the write payloads
// of the transfer engine, so the file and the wire stay in step and every version conversion
// of the engine applies to files as well.
//
//   "ZX" | format 3 | access level | capacity header (7) | records | CRC-32 (4) | passwords (12)
//
// A record is a 2-byte length (least significant first, counting the whole record) and the
// block's write payload (1, block id, part, data). Format 2 has 1-byte lengths and no leading
// 1; no other format is read. "ZC" files have no checksum and no password trailer. The passwords live
// only in the trailer, combined with the CRC; the table records carry fixed placeholders.
//
// Saving writes the whole file to a temporary file next to the target and renames it over
// the target only after a complete, flushed write, so a failure never costs the old file.
//
// Loading checks the whole file before it touches the image: the records must walk by their
// lengths exactly to the trailer (or the end of a file without one) and the checksum must
// hold; otherwise the file counts as damaged and nothing of it is loaded.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "config/Bytes.h"

namespace zelvo {

class TData;
class TOperationRunner;

enum class TFileStatus : std::uint8_t {
    Ok,
    Cancelled,        // the user declined (overwrite question)
    OpenFailed,       // the file could not be read
    WriteFailed,      // the file could not be written; the old one is untouched
    OldestLayout,     // the oldest fixed layout was given to the ordinary load
    NotConfiguration, // neither "ZX" nor "ZC"
    Damaged,          // checksum wrong, cut short, records that do not walk to the trailer, unknown format
    NotOldestLayout,  // the older-file command got something else
};

struct TFileResult {
    TFileStatus Status = TFileStatus::Ok;
    std::string Detail; // the system's reason, for messages and logs
    bool Ok() const { return Status == TFileStatus::Ok; }
};

inline constexpr std::uint8_t CurrentFileFormat = 3;

// Writes the image (under the program's own version); asks first when the existing file
// was saved at another access level.
TFileResult SaveFile(TData& data, const std::filesystem::path& path, TOperationRunner& runner);
// Replaces the image's contents with the file's and asks for the access level.
TFileResult LoadFile(TData& data, const std::filesystem::path& path, TOperationRunner& runner);
// The same for the oldest fixed-layout file.
TFileResult LoadOldestFile(TData& data, const std::filesystem::path& path, TOperationRunner& runner);

// The byte-level halves, for tests, the fuzzer and the command-line client.
std::vector<std::uint8_t> BuildFileBytes(TData& data);
TFileResult LoadFileBytes(TData& data, ConstBytes bytes, TOperationRunner& runner);
TFileResult LoadOldestFileBytes(TData& data, ConstBytes bytes, TOperationRunner& runner);

// What a file holds, without loading it.
struct TFileInfo {
    std::string Format; // "ZX" or "ZC"
    std::uint8_t FormatVersion = 0;
    bool KnownFormat = false; // a format whose records this program reads (the oldest layout is not one)
    std::uint8_t AccessLevel = 0;
    std::vector<std::uint8_t> Header; // the 7 capacity-header bytes (empty when the file is too short)
    std::size_t Records = 0;
    bool RecordsEndCleanly = false; // the last record ends exactly where the records end
    bool HasChecksum = false;
    bool ChecksumGood = false;
    bool Oldest = false;
};
TFileInfo InspectFileBytes(ConstBytes bytes);

} // namespace zelvo
