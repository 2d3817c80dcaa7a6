/*
 * Keeps a site's configurations as files whose names carry the time, the kind, the role and a
 * serial number. HistoryEntryName writes such a name and ParseHistoryEntry reads one back.
 * ListHistory orders the parsed entries newest first, by time and then by serial. SaveHistoryEntry
 * uses that order to skip a copy of the newest entry and to number a further save within the same
 * second, then writes through WriteFileSafely.
 */
#include "file/SiteHistory.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>
#include <tuple>

#include "storage/SafeWrite.h"

namespace zelvo {

namespace {

// A file that cannot be opened gives no bytes.
std::vector<std::uint8_t> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Newest first by time, then by serial, so a "-2" entry sorts before the unnumbered entry of the
// same second. Kind and role play no part in the order.
bool Newer(const THistoryEntry& a, const THistoryEntry& b) {
    const auto key = [](const THistoryEntry& e) {
        return std::tuple(e.When.Year, e.When.Month, e.When.Day, e.When.Hour, e.When.Minute, e.When.Second, e.Serial);
    };
    return key(a) > key(b);
}

} // namespace

std::filesystem::path HistoryFolder(const std::filesystem::path& siteFile) {
    return siteFile.parent_path() / (siteFile.stem().string() + ".history");
}

// Example: 2031-03-07 14:05:00, read, supervisor gives "2031-03-07_140500_read_super.cfg";
// SaveHistoryEntry adds any serial afterwards.
std::string HistoryEntryName(const TLocalTime& when, THistoryKind kind, bool supervisor) {
    char name[64];
    std::snprintf(name, sizeof name, "%04d-%02d-%02d_%02d%02d%02d_%s_%s.cfg", when.Year, when.Month, when.Day,
                  when.Hour, when.Minute, when.Second, kind == THistoryKind::Read ? "read" : "write",
                  supervisor ? "super" : "user");
    return name;
}

std::optional<THistoryEntry> ParseHistoryEntry(const std::filesystem::path& file) {
    const std::string owned = file.filename().string();
    std::string_view name = owned;
    // "2031-03-07_140500_": the digits where the pattern has them.
    constexpr std::string_view stamp = "dddd-dd-dd_dddddd_";
    if (name.size() < stamp.size())
        return std::nullopt;
    // Each 'd' in the pattern must be a digit and every other character must match exactly, so
    // number() below only ever sees digits.
    for (std::size_t i = 0; i < stamp.size(); ++i)
        if (stamp[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(name[i])) : name[i] != stamp[i])
            return std::nullopt;
    const auto number = [&](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i)
            value = value * 10 + (name[i] - '0');
        return value;
    };
    // Year at 0 to 3, month at 5 and 6, day at 8 and 9, then hour, minute and second at 11, 13 and
    // 15.
    THistoryEntry entry{file, {number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(13, 2), number(15, 2)}};
    name.remove_prefix(stamp.size());
    const auto take = [&](std::string_view word) {
        if (!name.starts_with(word))
            return false;
        name.remove_prefix(word.size());
        return true;
    };
    if (take("read_"))
        entry.Kind = THistoryKind::Read;
    else if (take("write_"))
        entry.Kind = THistoryKind::Write;
    else
        return std::nullopt;
    if (take("super"))
        entry.Supervisor = true;
    else if (!take("user"))
        return std::nullopt;
    // A second entry within one second carries "-2", "-3", ... before its extension.
    if (take("-")) {
        const std::size_t digits = name.find_first_not_of("0123456789");
        if (digits == 0 || digits == std::string_view::npos || digits > 6)
            return std::nullopt;
        entry.Serial = 0;
        for (std::size_t i = 0; i < digits; ++i)
            entry.Serial = entry.Serial * 10 + (name[i] - '0');
        name.remove_prefix(digits);
    }
    // Only ".cfg" may remain, and the digits must form a valid date and time.
    if (name != ".cfg" || !IsValidDateTime(entry.When))
        return std::nullopt;
    return entry;
}

std::vector<THistoryEntry> ListHistory(const std::filesystem::path& folder) {
    std::vector<THistoryEntry> entries;
    std::error_code error;
    // With the error_code overloads, a missing or unreadable folder ends the loop with no entries,
    // and an entry whose type cannot be read is skipped.
    for (const auto& file : std::filesystem::directory_iterator(folder, error))
        if (file.is_regular_file(error))
            if (auto entry = ParseHistoryEntry(file.path()))
                entries.push_back(*entry);
    std::sort(entries.begin(), entries.end(), Newer);
    return entries;
}

THistorySave SaveHistoryEntry(const std::filesystem::path& folder, std::span<const std::uint8_t> bytes,
                              const TLocalTime& when, THistoryKind kind, bool supervisor) {
    THistorySave save;
    // Only the newest entry is compared. An identical one returns Saved false with an empty
    // Failure, so a caller can tell a skipped save from a failed one.
    const std::vector<THistoryEntry> entries = ListHistory(folder);
    if (!entries.empty()) {
        const std::vector<std::uint8_t> newest = ReadAll(entries.front().File);
        if (std::ranges::equal(newest, bytes))
            return save;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        save.Failure = folder.string() + ": " + error.message();
        return save;
    }
    // A further save within the same second, of whatever kind, is numbered after those
    // before it: the number is what keeps a read after a write in its place.
    const auto sameSecond = [&when](const THistoryEntry& e) {
        return std::tuple(e.When.Year, e.When.Month, e.When.Day, e.When.Hour, e.When.Minute, e.When.Second) ==
               std::tuple(when.Year, when.Month, when.Day, when.Hour, when.Minute, when.Second);
    };
    // Example: entries in the same second with serials 1 and 2 lead to 3, so the name becomes
    // "..._write_user-3.cfg", whatever the kind of the earlier entries.
    int serial = 1;
    for (const THistoryEntry& entry : entries)
        if (sameSecond(entry))
            serial = std::max(serial, entry.Serial + 1);
    std::filesystem::path file;
    // A name that is already taken, such as a file that did not parse as an entry, moves the
    // serial on until a free name is found.
    for (;; ++serial) {
        std::string name = HistoryEntryName(when, kind, supervisor);
        if (serial > 1)
            name.insert(name.size() - 4, "-" + std::to_string(serial));
        file = folder / name;
        if (!std::filesystem::exists(file, error))
            break;
    }
    if (!WriteFileSafely(file, bytes, save.Failure))
        return save;
    save.Saved = true;
    save.File = file;
    return save;
}

} // namespace zelvo
