/*
 * Walks the records between a file's header and its trailer by their length fields and hands back
 * each record's payload, starting after the length and, in format 3, after the command byte.
 */
#include "file/FileRecords.h"

namespace zelvo {

namespace {

constexpr std::uint8_t ShortLengthFormat = 2;
constexpr std::uint8_t LongLengthFormat = 3;
constexpr std::size_t LongestRecord = 259;

} // namespace

bool KnownFileFormat(std::uint8_t format) {
    return format == ShortLengthFormat || format == LongLengthFormat;
}

// The walk stops at the first record whose length cannot be read, is shorter than its own header,
// is longer than 259 or runs past the end; the records before it are kept, but EndsCleanly stays
// false. An unknown format gives an empty, unclean walk, while empty input gives a clean one.
// Example, format 3: lengths 5 and 7 over 12 bytes give payloads of 2 and 4 bytes.
TRecordWalk WalkRecords(ConstBytes records, std::uint8_t format) {
    TRecordWalk walk;
    if (!KnownFileFormat(format))
        return walk;
    const bool longLengths = format == LongLengthFormat;
    const std::size_t lengthBytes = longLengths ? 2 : 1;
    // Format 3 records carry the write command byte before the block id; it says nothing here.
    const std::size_t payloadAt = longLengths ? 3 : 1;
    // Block id and part follow the payload start, so the shortest record is 5 bytes in format 3
    // and 3 in format 2.
    const std::size_t shortest = payloadAt + 2;
    std::size_t at = 0;
    while (at < records.size()) {
        if (records.size() - at < lengthBytes)
            return walk;
        const std::size_t length = longLengths ? GetLe16(records, at) : records[at];
        if (length < shortest || length > LongestRecord || length > records.size() - at)
            return walk;
        walk.Records.push_back(records.subspan(at + payloadAt, length - payloadAt));
        at += length;
    }
    walk.EndsCleanly = true;
    return walk;
}

} // namespace zelvo
