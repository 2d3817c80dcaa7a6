/*
 * Maps a site between its profile file and TSiteFile, and computes the check code that guards its
 * connection data. SiteFromProfile and SiteIntoProfile turn section and key names into fields, and
 * ReadSiteFile and WriteSiteFile wrap them in TProfileFile's Read and Update on the located path.
 * The code ties the numbers, the production number and the padded key together. SiteIntoProfile
 * writes a fresh code after the numbers, and SiteCheckMatches recomputes it from what was read to
 * compare it with the stored one. The remaining helpers split the numbers, turn the padded key
 * into values and test a folder name.
 */
#include "link/SiteFile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "link/Crc32.h"
#include "text/Cp1250.h"
#include "text/TProfileFile.h"
#include "text/Trim.h"

namespace zelvo {

namespace {

// The register value the CRC steps start from, and the value the result is xored with at the end.
constexpr std::uint32_t CheckStart = 0x3A7C5E19;
constexpr std::uint32_t CheckFinish = 0x5D2B8E46;

// Section and key names as the files spell them.
constexpr std::string_view Customer = "Zákazník";
constexpr std::string_view Dealer = "Dealer";
constexpr std::string_view Connection = "Spojení";
constexpr std::string_view Memo = "Memo";
// The keys of a party's values, in the order of TSiteParty::Fields.
constexpr std::string_view PartyKeys[SitePartyFieldCount] = {"Jméno", "Ulice", "Město", "PSČ", "Email"};

} // namespace

std::optional<std::string> PaddedSiteKey(std::string_view key) {
    // The letter case of the digits is kept, so "ab" and "AB" pad to different strings and give
    // different check codes.
    if (key.size() > SiteKeyDigits ||
        !std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isxdigit(c) != 0; }))
        return std::nullopt;
    return std::string(SiteKeyDigits - key.size(), '0') + std::string(key);
}

std::string SiteCheckCode(std::string_view numbers, std::string_view pbx, std::string_view paddedKey) {
    // The three parts are joined with no separator, so moving characters between the numbers and
    // the production number can keep the same code. The text is converted to Windows-1250 first,
    // so the CRC runs over the file's bytes and not over UTF-8.
    const std::string text = Utf8ToCp1250Replacing(std::string(numbers) + std::string(pbx) + std::string(paddedKey));
    const std::uint32_t reg =
        Crc32Update(CheckStart, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    // Eight digits plus the terminating zero that snprintf writes.
    char code[9];
    std::snprintf(code, sizeof code, "%08X", reg ^ CheckFinish);
    return code;
}

bool SiteCheckMatches(const TSiteFile& site) {
    const std::optional<std::string> key = PaddedSiteKey(site.Key);
    if (!key)
        return false;
    std::string stored = site.Sfc;
    // A code stored in lower case still matches, because the computed code is always upper case.
    std::transform(stored.begin(), stored.end(), stored.begin(), [](unsigned char c) { return std::toupper(c); });
    return stored == SiteCheckCode(site.Numbers, site.Pbx, *key);
}

// Expects the output of PaddedSiteKey: stoul throws on a group with no hexadecimal digit. Only
// whole 8-digit groups are read, so a shorter input leaves the trailing values zero.
std::array<std::uint32_t, 4> SiteKeyValues(std::string_view paddedKey) {
    std::array<std::uint32_t, 4> values{};
    for (std::size_t i = 0; i < values.size() && (i + 1) * 8 <= paddedKey.size(); ++i)
        values[i] = static_cast<std::uint32_t>(std::stoul(std::string(paddedKey.substr(i * 8, 8)), nullptr, 16));
    return values;
}

std::vector<std::string> SiteNumbers(std::string_view numbers) {
    std::vector<std::string> list;
    // "123; ;456;" gives {"123", "456"}: blank entries and the empty tail after the last ";" are
    // dropped.
    while (!numbers.empty()) {
        const auto end = numbers.find(';');
        const std::string_view number = Trim(numbers.substr(0, end));
        if (!number.empty())
            list.emplace_back(number);
        if (end == std::string_view::npos)
            break;
        numbers.remove_prefix(end + 1);
    }
    return list;
}

bool IsPlainFolderName(std::string_view name) {
    const std::string_view trimmed = Trim(name);
    // Comparing the trimmed name with the name refuses names with blanks around them, not only
    // empty ones.
    return !trimmed.empty() && trimmed == name && name != "." && name != ".." &&
           name.find_first_of("/\\:") == std::string_view::npos &&
           std::none_of(name.begin(), name.end(), [](char c) { return c == '\0'; });
}

void SiteFromProfile(const TProfileFile& file, TSiteFile& site) {
    // Reset first, so a key missing from the file leaves the field empty and AccLog at 0, and
    // nothing remains from an earlier site.
    site = {};
    for (std::size_t i = 0; i < std::size(PartyKeys); ++i) {
        *site.Customer.Fields()[i] = file.String(Customer, PartyKeys[i]);
        *site.Dealer.Fields()[i] = file.String(Dealer, PartyKeys[i]);
    }
    site.Numbers = file.String(Connection, "Čísla");
    site.Pbx = file.String(Connection, "Pbx");
    site.Key = file.String(Connection, "Key");
    site.Sfc = file.String(Connection, "Sfc");
    site.AccLog = file.Integer(Connection, "AccLog", 0);
    // A note line is everything before its last "=": the line may hold "=" of its own.
    for (const std::string& line : file.EntryLines(Memo))
        site.Memo.emplace_back(Trim(std::string_view(line).substr(0, line.rfind('='))));
}

void SiteIntoProfile(TProfileFile& file, const TSiteFile& site) {
    // With an unusable key the code is still computed, from the raw key, but SiteCheckMatches will
    // call that site not matching.
    const std::optional<std::string> key = PaddedSiteKey(site.Key);
    file.SetString(Connection, "Pbx", site.Pbx);
    file.SetString(Connection, "Key", site.Key);
    for (std::size_t i = 0; i < std::size(PartyKeys); ++i)
        file.SetString(Customer, PartyKeys[i], *site.Customer.Fields()[i]);
    for (std::size_t i = 0; i < std::size(PartyKeys); ++i)
        file.SetString(Dealer, PartyKeys[i], *site.Dealer.Fields()[i]);
    // Erasing first drops note lines the dialog removed. The "=." suffix lets the reader's cut at
    // the last "=" return the text unchanged.
    file.EraseSection(Memo);
    for (const std::string& line : site.Memo)
        if (!Trim(line).empty())
            file.AppendEntryLine(Memo, std::string(Trim(line)) + "=.");
    // The numbers are written before the code that is computed from them, in the order the header
    // gives.
    file.SetString(Connection, "Čísla", site.Numbers);
    file.SetString(Connection, "Sfc", SiteCheckCode(site.Numbers, site.Pbx, key.value_or(site.Key)));
}

TProfileError ReadSiteFile(const std::filesystem::path& path, TSiteFile& site) {
    const TProfileRead read = TProfileFile::Read(TProfileFile::Locate(path));
    if (read.Error != TProfileError::None)
        return read.Error;
    // The site is left untouched on every failure; it is filled only on success.
    if (!read.Exists)
        return TProfileError::ReadFailed; // a site that is not there cannot be used
    SiteFromProfile(read.File, site);
    return TProfileError::None;
}

TProfileError WriteSiteFile(const std::filesystem::path& path, const TSiteFile& site) {
    return TProfileFile::Update(TProfileFile::Locate(path), [&](TProfileFile& file) { SiteIntoProfile(file, site); });
}

TProfileError WriteSiteAccountingPosition(const std::filesystem::path& path, int position) {
    const std::filesystem::path located = TProfileFile::Locate(path);
    std::error_code error;
    // Checked so that Update does not create a file that is not there. A failed check, for example
    // one that cannot read the path, counts as missing too.
    if (!std::filesystem::is_regular_file(located, error))
        return TProfileError::ReadFailed;
    return TProfileFile::Update(located,
                                [&](TProfileFile& file) { (void)file.SetInteger(Connection, "AccLog", position); });
}

} // namespace zelvo
