/*
 * Reads, edits and writes profile files as a list of lines, each keeping its raw bytes and its own
 * ending, so untouched lines serialise byte for byte. Parse splits the bytes, and Classify decodes
 * each line (Windows-1250 or UTF-8) into a kind, a name and a value. Lookups search those decoded
 * names; edits encode their text first and then replace or insert raw lines, which are classified
 * again. Refused edits are kept in FirstEditError, which Update checks before it writes. A UTF-16
 * or UTF-32 file is kept whole in Opaque and is never edited or written.
 */
#include "text/TProfileFile.h"

#include <cstdio>
#include <fstream>
#include <limits>
#include <system_error>
#include <unordered_set>

#include "storage/SafeWrite.h"
#include "text/CaseFold.h"
#include "text/Cp1250.h"
#include "text/Trim.h"
#include "text/Utf8.h"

namespace zelvo {

namespace fs = std::filesystem;

namespace {

// CR counts as a blank, so a stray CR left at a line's end never becomes part of a name or value.
constexpr std::string_view Blanks = " \t\r";
constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

// A value as a reader sees it: trimmed, with one pair of enclosing quotes removed.
std::string CleanValue(std::string_view raw) {
    // Example: the raw value  "a b"  (with outer spaces) gives a b; "a' keeps both quotes because
    // they differ.
    std::string_view value = Trim(raw, Blanks);
    if (value.size() >= 2 && IsQuote(value.front()) && value.front() == value.back())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

// A value as it must be written so that CleanValue gives it back unchanged.
std::string QuotedValue(std::string_view value) {
    // An empty value is written empty; CleanValue gives it back empty.
    if (value.empty())
        return {};
    // Either case would be changed by CleanValue, so the value is wrapped: " x" is written as ""
    // x"", and 'a' as "'a'", whose outer pair is then the one removed on reading.
    const bool blankEdge =
        Blanks.find(value.front()) != std::string_view::npos || Blanks.find(value.back()) != std::string_view::npos;
    const bool quoted = value.size() >= 2 && IsQuote(value.front()) && value.front() == value.back();
    std::string written;
    if (!(blankEdge || quoted))
        return written.assign(value);
    written.reserve(value.size() + 2);
    written.push_back('"');
    written.append(value);
    written.push_back('"');
    return written;
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Each rule keeps a name readable back as written. Surrounding blanks would be trimmed away, and
// "]" would end a section header early. A key holding "=" would be split, and one starting with
// "[" or ";" would read as a header or a comment.
TProfileError CheckName(std::string_view name, bool section) {
    if (name.empty() || HasLineBreak(name) || Trim(name, Blanks) != name)
        return TProfileError::BadName;
    if (section && name.find(']') != std::string_view::npos)
        return TProfileError::BadName;
    if (!section && (name.find('=') != std::string_view::npos || name.front() == '[' || name.front() == ';'))
        return TProfileError::BadName;
    return TProfileError::None;
}

// Example: "-$10" gives -16, and "$FFFFFFFF" gives -1 through the 32-bit cast. "-$80000000" casts
// to INT_MIN, whose negation 2147483648 fails the range check below. Decimal "-2147483648" is
// allowed by its own limit.
std::optional<int> ParseInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    unsigned base = 10;
    if (!text.empty() && text.front() == '$') {
        base = 16;
        text.remove_prefix(1);
    } else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return std::nullopt;
    // Hexadecimal numbers use all 32 bits, as "$FFFFFFFF" reads -1 on the machines that
    // write these files; decimal ones must fit a signed 32-bit number.
    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t value = 0;
    for (const char c : text) {
        unsigned digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            return std::nullopt;
        value = value * base + digit;
        // Checked after every digit, so value never exceeds 2^32 before the next multiply and the
        // 64-bit sum cannot overflow.
        if (value > limit)
            return std::nullopt;
    }
    std::int64_t result =
        base == 16 ? static_cast<std::int32_t>(static_cast<std::uint32_t>(value)) : static_cast<std::int64_t>(value);
    if (negative)
        result = -result;
    // Only a negated hexadecimal number can land outside int here.
    if (result < std::numeric_limits<int>::min() || result > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(result);
}

} // namespace

std::string_view ProfileErrorText(TProfileError error) {
    switch (error) {
    case TProfileError::None:
        return "no error";
    case TProfileError::ReadFailed:
        return "the file cannot be read";
    case TProfileError::TooLarge:
        return "the file is too large";
    case TProfileError::UnsupportedEncoding:
        return "the file is in an encoding that is not understood (UTF-16 or UTF-32)";
    case TProfileError::BadEncoding:
        return "the file holds bytes that are not valid UTF-8";
    case TProfileError::BadName:
        return "a section or key name that cannot be written";
    case TProfileError::BadValue:
        return "a value with a line break";
    case TProfileError::Unrepresentable:
        return "a character the file's code page cannot hold";
    case TProfileError::WriteFailed:
        return "the file cannot be written";
    }
    // Reached only for a value outside the named ones.
    return "unknown error";
}

TProfileFile TProfileFile::Parse(std::string_view bytes) {
    TProfileFile file;
    const auto starts = [&](std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; };
    // FF FE also begins a UTF-32 little-endian mark, so that case is caught too. The bytes go
    // whole into Opaque, Lines stay empty, and the file reads as empty.
    if (starts("\xFF\xFE") || starts("\xFE\xFF") || starts(std::string_view("\0\0\xFE\xFF", 4))) {
        file.Opaque = std::string(bytes);
        file.ParseDamage = TProfileError::UnsupportedEncoding;
        return file;
    }
    // The mark is stripped here and written back by Serialise; only such a file is read as UTF-8.
    if (starts(Utf8Bom)) {
        file.FileEncoding = TProfileEncoding::Utf8;
        bytes.remove_prefix(Utf8Bom.size());
    }
    bool sawCrLf = false;
    bool sawLf = false;
    std::size_t start = 0;
    // Example: "a\r\nb" gives "a" ending in CR LF and "b" with an empty ending. A file that ends
    // in a newline gets no extra empty line.
    while (start < bytes.size()) {
        TLine line;
        const std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) {
            line.Raw = std::string(bytes.substr(start));
            start = bytes.size();
        } else {
            std::size_t contentEnd = end;
            // The contentEnd > start test keeps an empty line from looking at a byte before its
            // own start.
            if (contentEnd > start && bytes[contentEnd - 1] == '\r') {
                --contentEnd;
                line.Ending = "\r\n";
                sawCrLf = true;
            } else {
                line.Ending = "\n";
                sawLf = true;
            }
            line.Raw = std::string(bytes.substr(start, contentEnd - start));
            start = end + 1;
        }
        file.Classify(line);
        file.Lines.push_back(std::move(line));
    }
    // LF-only is chosen only when no CR LF line was seen; a mixed or empty file keeps CR LF for
    // lines inserted later.
    if (!sawCrLf && sawLf)
        file.NewLine.assign(1, '\n');
    return file;
}

void TProfileFile::Classify(TLine& line) {
    std::string text;
    // A line with invalid UTF-8 is shown sanitised and marks the file damaged, but its Raw bytes
    // are kept, so writing back does not change them.
    if (FileEncoding == TProfileEncoding::Cp1250) {
        text = Cp1250ToUtf8(line.Raw);
    } else if (IsValidUtf8(line.Raw)) {
        text = line.Raw;
    } else {
        text = SanitiseUtf8(line.Raw);
        ParseDamage = TProfileError::BadEncoding;
    }
    line.Name.clear();
    line.Value.clear();
    const std::string_view trimmed = Trim(text, Blanks);
    if (trimmed.empty()) {
        line.Kind = TLineKind::Blank;
    } else if (trimmed.front() == ';') {
        line.Kind = TLineKind::Comment;
    } else if (trimmed.front() == '[') {
        line.Kind = TLineKind::Section;
        const auto close = trimmed.find(']');
        // The name is the trimmed text between "[" and the first "]", or everything after "[" when
        // there is no "]"; text after "]" is ignored. Example: "[ Main ] x" gives Main.
        line.Name = std::string(Trim(trimmed.substr(1, close == std::string_view::npos ? close : close - 1), Blanks));
    } else if (const auto equals = text.find('='); equals != std::string::npos) {
        line.Name = std::string(Trim(std::string_view(text).substr(0, equals), Blanks));
        line.Value = text.substr(equals + 1);
        // A line such as "=x" has no key, so it is Other and no lookup can find it.
        line.Kind = line.Name.empty() ? TLineKind::Other : TLineKind::Entry;
    } else {
        line.Kind = TLineKind::Other;
    }
}

// The first header that matches counts. Its range runs to the next header of any name, so a later
// section of the same name is never searched, and lines before the first header belong to none.
std::optional<TProfileFile::TRange> TProfileFile::FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        if (Lines[i].Kind != TLineKind::Section || !EqualsNoCase(Lines[i].Name, section))
            continue;
        std::size_t end = i + 1;
        while (end < Lines.size() && Lines[end].Kind != TLineKind::Section)
            ++end;
        return TRange{i, end};
    }
    return std::nullopt;
}

// Only the first matching entry in the range is returned, so later duplicates are shadowed.
std::optional<std::size_t> TProfileFile::FindEntry(const TRange& range, std::string_view key) const {
    for (std::size_t i = range.Header + 1; i < range.End; ++i)
        if (Lines[i].Kind == TLineKind::Entry && EqualsNoCase(Lines[i].Name, key))
            return i;
    return std::nullopt;
}

std::optional<std::string> TProfileFile::Value(std::string_view section, std::string_view key) const {
    const auto range = FindSection(section);
    if (!range)
        return std::nullopt;
    const auto entry = FindEntry(*range, key);
    if (!entry)
        return std::nullopt;
    return CleanValue(Lines[*entry].Value);
}

std::string TProfileFile::String(std::string_view section, std::string_view key, std::string_view fallback) const {
    auto value = Value(section, key);
    return value ? std::move(*value) : std::string(fallback);
}

int TProfileFile::Integer(std::string_view section, std::string_view key, int fallback) const {
    const auto value = Value(section, key);
    if (!value)
        return fallback;
    return ParseInteger(*value).value_or(fallback);
}

// The fallback passes through as 1 or 0, so an unparsable value gives the fallback itself.
bool TProfileFile::Boolean(std::string_view section, std::string_view key, bool fallback) const {
    return Integer(section, key, fallback ? 1 : 0) != 0;
}

bool TProfileFile::HasSection(std::string_view section) const {
    return FindSection(section).has_value();
}

std::vector<std::string> TProfileFile::SectionNames() const {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    for (const TLine& line : Lines)
        if (line.Kind == TLineKind::Section && seen.insert(FoldCase(line.Name)).second)
            names.push_back(line.Name);
    return names;
}

std::vector<std::pair<std::string, std::string>> TProfileFile::Entries(std::string_view section) const {
    std::vector<std::pair<std::string, std::string>> entries;
    const auto range = FindSection(section);
    if (!range)
        return entries;
    std::unordered_set<std::string> seen;
    for (std::size_t i = range->Header + 1; i < range->End; ++i) {
        const TLine& line = Lines[i];
        if (line.Kind == TLineKind::Entry && seen.insert(FoldCase(line.Name)).second)
            entries.emplace_back(line.Name, CleanValue(line.Value));
    }
    return entries;
}

std::vector<std::string> TProfileFile::EntryLines(std::string_view section) const {
    std::vector<std::string> lines;
    const auto range = FindSection(section);
    if (!range)
        return lines;
    for (std::size_t i = range->Header + 1; i < range->End; ++i) {
        if (Lines[i].Kind != TLineKind::Entry)
            continue;
        // Decoded again from Raw rather than built from Name and Value, so the whole line, with
        // every "=", comes back.
        const std::string text =
            FileEncoding == TProfileEncoding::Cp1250 ? Cp1250ToUtf8(Lines[i].Raw) : SanitiseUtf8(Lines[i].Raw);
        lines.emplace_back(Trim(text, Blanks));
    }
    return lines;
}

TProfileError TProfileFile::AppendEntryLine(std::string_view section, std::string_view line) {
    if (!Opaque.empty() || ParseDamage == TProfileError::UnsupportedEncoding)
        return Refuse(TProfileError::UnsupportedEncoding);
    if (const auto error = CheckName(section, true); error != TProfileError::None)
        return Refuse(error);
    const std::string_view trimmed = Trim(line, Blanks);
    // A line that begins with "=" has no key: it would be written but never read back.
    if (HasLineBreak(line) || trimmed != line || trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[' ||
        trimmed.front() == '=' || trimmed.find('=') == std::string_view::npos)
        return Refuse(TProfileError::BadValue);
    // Every check and encoding happens before AppendToSection, so a refusal leaves Lines
    // unchanged.
    const auto encodedSection = Encode(section);
    const auto encodedLine = Encode(line);
    if (!encodedSection || !encodedLine)
        return Refuse(TProfileError::Unrepresentable);
    AppendToSection(section, *encodedSection, *encodedLine);
    return TProfileError::None;
}

void TProfileFile::AppendToSection(std::string_view section, const std::string& encodedSection, std::string raw) {
    const auto range = FindSection(section);
    if (!range) {
        // A new section is parted from the preceding text by one blank line unless the file
        // already ends with one.
        if (!Lines.empty() && Lines.back().Kind != TLineKind::Blank)
            InsertLine(Lines.size(), std::string());
        InsertLine(Lines.size(), "[" + encodedSection + "]");
        InsertLine(Lines.size(), std::move(raw));
        return;
    }
    // After the section's last entry, before the blank lines that part it from the next.
    std::size_t at = range->Header + 1;
    // Example: header at 3, entries at 4 and 5, a blank at 6 and the next header at 7 give at = 6,
    // so the blank still parts the sections. A section with no entries gets the line right after
    // its header.
    for (std::size_t i = range->Header + 1; i < range->End; ++i)
        if (Lines[i].Kind == TLineKind::Entry || Lines[i].Kind == TLineKind::Other)
            at = i + 1;
    InsertLine(at, std::move(raw));
}

std::optional<std::string> TProfileFile::Encode(std::string_view text) const {
    // Rejecting invalid UTF-8 here covers UTF-8 files too, whose text is otherwise taken as it is.
    if (!IsValidUtf8(text))
        return std::nullopt;
    if (FileEncoding == TProfileEncoding::Utf8)
        return std::string(text);
    return Utf8ToCp1250(text);
}

TProfileError TProfileFile::Refuse(TProfileError error) {
    // Only the first refusal is kept; later ones are still returned to their callers.
    if (FirstEditError == TProfileError::None)
        FirstEditError = error;
    return error;
}

void TProfileFile::InsertLine(std::size_t at, std::string raw) {
    // A previous last line without an ending gets one, or the two lines would merge when
    // serialised.
    if (at > 0 && Lines[at - 1].Ending.empty())
        Lines[at - 1].Ending = NewLine;
    TLine line;
    line.Raw = std::move(raw);
    line.Ending = NewLine;
    // Classified at once, so the inserted line is found by later lookups in the same batch.
    Classify(line);
    Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

TProfileError TProfileFile::SetString(std::string_view section, std::string_view key, std::string_view value) {
    if (!Opaque.empty() || ParseDamage == TProfileError::UnsupportedEncoding)
        return Refuse(TProfileError::UnsupportedEncoding);
    if (const auto error = CheckName(section, true); error != TProfileError::None)
        return Refuse(error);
    if (const auto error = CheckName(key, false); error != TProfileError::None)
        return Refuse(error);
    if (HasLineBreak(value))
        return Refuse(TProfileError::BadValue);
    const auto encodedSection = Encode(section);
    const auto encodedKey = Encode(key);
    // The value is quoted before encoding, so it reads back unchanged through CleanValue.
    const auto encodedValue = Encode(QuotedValue(value));
    if (!encodedSection || !encodedKey || !encodedValue)
        return Refuse(TProfileError::Unrepresentable);

    const auto range = FindSection(section);
    // Only the first matching entry is replaced; later duplicates stay as they were.
    if (const auto entry = range ? FindEntry(*range, key) : std::nullopt) {
        // Keep the key as it is spelled and spaced in the file; '=' and the blanks are one
        // byte each in both encodings, so the raw bytes up to the value are kept as they are.
        TLine& line = Lines[*entry];
        // Example: "Port = COM1" set to COM2 gives "Port = COM2". When only blanks follow "=",
        // find_first_not_of gives npos, the whole raw line is kept and the value appended after
        // the blanks.
        const auto valueStart = line.Raw.find_first_not_of(" \t", line.Raw.find('=') + 1);
        line.Raw = line.Raw.substr(0, valueStart) + *encodedValue;
        Classify(line);
        return TProfileError::None;
    }
    // The key is written without blanks around "=", since both were checked by CheckName.
    AppendToSection(section, *encodedSection, *encodedKey + "=" + *encodedValue);
    return TProfileError::None;
}

TProfileError TProfileFile::SetInteger(std::string_view section, std::string_view key, int value) {
    return SetString(section, key, std::to_string(value));
}

TProfileError TProfileFile::SetBoolean(std::string_view section, std::string_view key, bool value) {
    return SetString(section, key, value ? "1" : "0");
}

bool TProfileFile::EraseKey(std::string_view section, std::string_view key) {
    const auto range = FindSection(section);
    if (!range)
        return false;
    const auto entry = FindEntry(*range, key);
    if (!entry)
        return false;
    // Only the first match is removed, so a later duplicate key then becomes the one read.
    Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(*entry));
    return true;
}

bool TProfileFile::EraseSection(std::string_view section) {
    const auto range = FindSection(section);
    if (!range)
        return false;
    // Header through the line before the next header goes, comments and blank lines included; a
    // later section of the same name then counts.
    Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(range->Header),
                Lines.begin() + static_cast<std::ptrdiff_t>(range->End));
    return true;
}

std::string TProfileFile::Serialise() const {
    if (ParseDamage == TProfileError::UnsupportedEncoding)
        return Opaque;
    std::string bytes;
    if (FileEncoding == TProfileEncoding::Utf8)
        bytes = Utf8Bom;
    for (const TLine& line : Lines) {
        bytes += line.Raw;
        bytes += line.Ending;
    }
    return bytes;
}

fs::path TProfileFile::Locate(const fs::path& path) {
    std::error_code error;
    // symlink_status makes a dangling link count as existing, so that path is used as it is.
    if (path.empty() || fs::exists(fs::symlink_status(path, error)))
        return path;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::string name = path.filename().string();
    // An error while listing the folder ends the search, and the path is returned unchanged. Which
    // of several case-insensitive matches is found depends on the order the folder is listed in.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path candidate = it->path().filename();
        if (EqualsNoCase(candidate.string(), name))
            return path.has_parent_path() ? folder / candidate : candidate;
    }
    return path;
}

TProfileRead TProfileFile::Read(const fs::path& path) {
    TProfileRead result;
    std::error_code error;
    const auto status = fs::status(path, error);
    // Missing, or its status unknown: Exists stays false and the result is an empty snapshot with
    // no error.
    if (!fs::exists(status))
        return result;
    result.Exists = true;
    if (fs::is_directory(status)) {
        result.Error = TProfileError::ReadFailed;
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.Error = TProfileError::ReadFailed;
        return result;
    }
    std::string bytes;
    char buffer[65536];
    // Read in 64 KiB pieces and stopped as soon as the total passes MaxBytes, so an oversized file
    // is never held whole.
    while (in) {
        in.read(buffer, sizeof buffer);
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > MaxBytes) {
            result.Error = TProfileError::TooLarge;
            return result;
        }
    }
    // bad marks a read failure, unlike the fail and eof that end every read at the end of the
    // file.
    if (in.bad()) {
        result.Error = TProfileError::ReadFailed;
        return result;
    }
    result.File = Parse(bytes);
    // A BadEncoding file is still returned with its contents, together with the error.
    result.Error = result.File.Damage();
    return result;
}

TProfileError TProfileFile::Write(const fs::path& path) const {
    if (ParseDamage == TProfileError::UnsupportedEncoding)
        return TProfileError::UnsupportedEncoding;
    const std::string text = Serialise();
    std::string reason;
    // Settings and site files hold technicians' password data: a new one is the owner's alone.
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    // A failure is reported only as WriteFailed.
    return WriteFileSafely(path, bytes, reason, TNewFileAccess::OwnerOnly) ? TProfileError::None
                                                                           : TProfileError::WriteFailed;
}

TProfileError TProfileFile::Update(const fs::path& path, const std::function<void(TProfileFile&)>& edit) {
    TProfileRead read = Read(path);
    // A file that could not be read whole must not be replaced by what little was read.
    if (read.Error == TProfileError::ReadFailed || read.Error == TProfileError::TooLarge ||
        read.Error == TProfileError::UnsupportedEncoding)
        return read.Error;
    edit(read.File);
    // One refused change discards the whole batch, even when other edits succeeded.
    if (read.File.EditError() != TProfileError::None)
        return read.File.EditError();
    return read.File.Write(path);
}

} // namespace zelvo
