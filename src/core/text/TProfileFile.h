// A Windows profile (INI) file: the settings file, the language files and the site files.
//
// The files come from, and go back to, Windows machines, so this class keeps their rules
// rather than those of a generic INI library: sections and keys match without regard to
// letter case (accented letters included), the first of two equal sections or keys is the
// one that counts, ";" starts a comment only at the start of a line, a value is everything
// after the first "=" (so "COM2:19200,N,8,1" is one value), trimmed of blanks, with one pair
// of enclosing quotes removed.
//
// An object is one snapshot of a file. Every batch of reads or writes reads the file by
// name, works on the snapshot and, for writes, writes the whole file back through a
// temporary file in the same folder and a rename, so a crash never leaves half a file and
// nothing is cached between batches. Lines the batch does not touch are written back byte
// for byte with their own line endings; a changed key stays where it was, a new key goes at
// the end of its section and a new section at the end of the file.
//
// Contents are Windows-1250, except in a file that starts with a UTF-8 byte-order mark,
// which is read and kept as UTF-8 (for texts the code page cannot hold). The interface
// speaks UTF-8 either way. A UTF-16 file is not understood: it reads as empty, with an
// error, and is never overwritten.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/TProfileError.h"

namespace zelvo {

enum class TProfileEncoding : std::uint8_t { Cp1250, Utf8 };

struct TProfileRead;

class TProfileFile {
public:
    // Larger files are refused: no profile file of the program comes near this.
    static constexpr std::size_t MaxBytes = std::size_t{16} << 20;

    // An empty Windows-1250 file with CR LF line ends.
    TProfileFile() = default;
    // Never fails; Damage() tells what could not be understood.
    static TProfileFile Parse(std::string_view bytes);
    // The path itself when it exists, else an existing file in the same folder whose name
    // differs only in letter case (files come from Windows machines), else the path.
    static std::filesystem::path Locate(const std::filesystem::path& path);
    // A missing file reads as an empty one (Exists false, no error).
    [[nodiscard]] static TProfileRead Read(const std::filesystem::path& path);
    // One write batch: reads the file, lets edit change the snapshot and writes it back.
    // Nothing is written when the file could not be read safely or an edit was refused.
    [[nodiscard]] static TProfileError Update(const std::filesystem::path& path,
                                              const std::function<void(TProfileFile&)>& edit);

    TProfileEncoding Encoding() const { return FileEncoding; }
    void SetEncoding(TProfileEncoding encoding) { FileEncoding = encoding; }
    // BadEncoding (a UTF-8 file with invalid bytes, shown as U+FFFD), UnsupportedEncoding
    // (UTF-16) or None.
    TProfileError Damage() const { return ParseDamage; }

    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    std::string String(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
    // A decimal number with an optional sign, or hexadecimal after "$" or "0x"; anything
    // else, or a number beyond 32 bits, gives the fallback.
    int Integer(std::string_view section, std::string_view key, int fallback) const;
    // Any integer other than 0 is true.
    bool Boolean(std::string_view section, std::string_view key, bool fallback) const;

    // The entry lines of a section in file order, each whole (repeated keys and every "="
    // kept), trimmed: for a section whose lines are data rather than settings, as a site's note.
    std::vector<std::string> EntryLines(std::string_view section) const;
    bool HasSection(std::string_view section) const;
    std::vector<std::string> SectionNames() const;
    // The keys of a section in file order, each name once (its first entry counts).
    std::vector<std::pair<std::string, std::string>> Entries(std::string_view section) const;

    // Each returns None or the reason the change was refused (the snapshot is then
    // unchanged); the first refusal is also kept in EditError.
    TProfileError SetString(std::string_view section, std::string_view key, std::string_view value);
    TProfileError SetInteger(std::string_view section, std::string_view key, int value);
    // Written as 1 or 0.
    TProfileError SetBoolean(std::string_view section, std::string_view key, bool value);
    // Adds a whole entry line at the end of the section (made when missing), to be read back
    // by EntryLines. A line that would not read back as an entry (no "=", a leading ";", "[" or "=",
    // a line break) is refused.
    TProfileError AppendEntryLine(std::string_view section, std::string_view line);
    bool EraseKey(std::string_view section, std::string_view key);
    bool EraseSection(std::string_view section);
    TProfileError EditError() const { return FirstEditError; }

    // The file's bytes as they would be written.
    std::string Serialise() const;
    [[nodiscard]] TProfileError Write(const std::filesystem::path& path) const;

private:
    enum class TLineKind : std::uint8_t { Blank, Comment, Section, Entry, Other };
    struct TLine {
        std::string Raw;    // the line's bytes as in the file, without its ending
        std::string Ending; // "\r\n", "\n", or "" for a last line that has none
        TLineKind Kind = TLineKind::Blank;
        std::string Name;  // section name or key, decoded and trimmed
        std::string Value; // decoded text after the first "=", untrimmed
    };
    struct TRange {
        std::size_t Header;
        std::size_t End; // one past the section's last line
    };

    void Classify(TLine& line);
    std::optional<TRange> FindSection(std::string_view section) const;
    std::optional<std::size_t> FindEntry(const TRange& range, std::string_view key) const;
    std::optional<std::string> Encode(std::string_view text) const;
    TProfileError Refuse(TProfileError error);
    void InsertLine(std::size_t at, std::string raw);
    // A line at the end of a section's entries, the section made at the end of the file when
    // it is not there.
    void AppendToSection(std::string_view section, const std::string& encodedSection, std::string raw);

    std::vector<TLine> Lines;
    TProfileEncoding FileEncoding = TProfileEncoding::Cp1250;
    std::string NewLine = "\r\n";
    TProfileError ParseDamage = TProfileError::None;
    TProfileError FirstEditError = TProfileError::None;
    std::string Opaque; // the whole file when its encoding is not understood
};

struct TProfileRead {
    TProfileFile File;
    TProfileError Error = TProfileError::None;
    bool Exists = false;
};

} // namespace zelvo
