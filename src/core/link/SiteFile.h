// A site file (".pbx"): who the customer and the dealer of one exchange are, how to reach it
// (its numbers, production number and remote-access key, guarded by a check code), where its
// last download of records stopped, and a free note. A Windows profile file in Windows-1250.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/TProfileError.h"

namespace zelvo {

// A party's values, in the order the files and the edit dialog list them.
inline constexpr std::size_t SitePartyFieldCount = 5;
struct TSiteParty {
    std::string Name, Street, Town, PostCode, Email;
    std::array<std::string*, SitePartyFieldCount> Fields() { return {&Name, &Street, &Town, &PostCode, &Email}; }
    std::array<const std::string*, SitePartyFieldCount> Fields() const {
        return {&Name, &Street, &Town, &PostCode, &Email};
    }
};

struct TSiteFile {
    TSiteParty Customer = {};
    TSiteParty Dealer = {};
    std::string Numbers; // as stored: separated by ";"
    std::string Pbx;     // production number, "1234/56789"
    std::string Key;     // as stored: up to 32 hexadecimal digits
    std::string Sfc;     // the check code as stored
    int AccLog = 0;
    std::vector<std::string> Memo = {}; // the note, line by line
};

inline constexpr std::size_t SiteKeyDigits = 32;

// The key left-padded with "0" to 32 digits; nothing for a key of more digits or with a
// character that is not a hexadecimal digit (it would give the exchange a wrong key).
std::optional<std::string> PaddedSiteKey(std::string_view key);
// The check code of the connection data: the numbers, the production number and the padded
// key run through the CRC-32 steps from 0x3A7C5E19, finished with 0x5D2B8E46, as eight
// upper-case hexadecimal digits.
std::string SiteCheckCode(std::string_view numbers, std::string_view pbx, std::string_view paddedKey);
// Whether the stored check code belongs to the connection data; false for an unusable key.
bool SiteCheckMatches(const TSiteFile& site);
// The padded key as four 32-bit values, the most significant eight digits first.
std::array<std::uint32_t, 4> SiteKeyValues(std::string_view paddedKey);
// The site's numbers, split at ";" and trimmed, empty ones left out.
std::vector<std::string> SiteNumbers(std::string_view numbers);

// Whether a new folder's name, as typed in the site directory, is one plain path component
// (not empty, not "." or "..", no separator, no drive), so the folder is made where it is shown.
bool IsPlainFolderName(std::string_view name);

class TProfileFile;

// The site in a profile file's snapshot, and the edit dialog's changes made to one (below).
void SiteFromProfile(const TProfileFile& file, TSiteFile& site);
void SiteIntoProfile(TProfileFile& file, const TSiteFile& site);

// Reads a site file; a missing one is ReadFailed.
TProfileError ReadSiteFile(const std::filesystem::path& path, TSiteFile& site);
// Writes what the edit dialog changes, in its order: the production number and key as they
// are, the customer's and the dealer's values, the note (the section written again, one whole
// line "text=." per non-empty note line), the numbers, and the check code made anew. The
// other keys of the file (its read position among them) stay.
TProfileError WriteSiteFile(const std::filesystem::path& path, const TSiteFile& site);
// Keeps where the site's last download of records stopped, in its own file; nothing else of
// the file changes. A site file that is not there is not made anew.
TProfileError WriteSiteAccountingPosition(const std::filesystem::path& path, int position);

} // namespace zelvo
