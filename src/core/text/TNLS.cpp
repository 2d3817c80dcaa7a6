/*
 * Holds the numbered texts of one language and answers lookups for them and for the control
 * captions of section "Common". LoadTexts decodes every canonically numbered entry of "Texty" into
 * the Texts map in one pass. CommonText instead returns a text set by hand, or else reads the open
 * snapshot, or the file read anew, on each call. OpenFile is the snapshot that CommonText and
 * Lookup share between OpenLanguageFile and CloseLanguageFile, and Asked, while set, collects each
 * id asked for.
 */
#include "text/TNLS.h"

#include "text/TTextKey.h"

#include <charconv>
#include <system_error>

namespace zelvo {

namespace {

std::string Lookup(const std::map<int, std::string>& texts, int id) {
    const auto found = texts.find(id);
    return found == texts.end() ? std::string() : found->second;
}

// Only a key written as the id itself ("12", not "012" or "+12") can ever be asked for.
std::optional<int> CanonicalId(std::string_view key) {
    int id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    // The round trip through to_string rejects keys that from_chars accepts but that a lookup by
    // id could never produce: "012" and "-0" parse to 12 and 0 but print as "12" and "0". A key
    // too large for int sets an error.
    if (error != std::errc() || end != key.data() + key.size() || std::to_string(id) != key)
        return std::nullopt;
    return id;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    // Each search resumes just after the replaced match, so text brought in by the replacement is
    // never searched again; the pieces between matches are copied unchanged.
    for (auto at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
        out.append(text.substr(start, at - start));
        out.append(to);
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

} // namespace

std::string_view NlsSectionName(TNlsSection section) {
    switch (section) {
    case TNlsSection::Texty:
        return "Texty";
    case TNlsSection::Common:
        return "Common";
    case TNlsSection::CommonHint:
        return "CommonHint";
    case TNlsSection::Menu:
        return "Menu";
    case TNlsSection::MenuHint:
        return "MenuHint";
    }
    // Reached only for a value outside the five named ones, which gives an empty name.
    return {};
}

std::string DecodeLineBreaks(std::string_view text) {
    return ReplaceAll(text, "\\r\\n", "\r\n");
}

std::string DecodeTextEscapes(std::string_view text) {
    const std::string lines = DecodeLineBreaks(text);
    std::string out;
    out.reserve(lines.size());
    // Example: x\"y becomes x"y, and so does x\\\"y, since every backslash directly before a quote
    // is dropped; backslashes anywhere else stay as they are.
    for (const char c : lines) {
        if (c == '"')
            while (!out.empty() && out.back() == '\\')
                out.pop_back();
        out += c;
    }
    return out;
}

TNLS::TNLS(std::filesystem::path folder, std::string language)
    : LanguageFolder(std::move(folder)), LanguageCode(std::move(language)) {}

std::filesystem::path TNLS::LanguageFilePath() const {
    // No folder, no language file: a store made only to be filled by hand never reads one
    // from wherever the process happens to run.
    if (LanguageFolder.empty())
        return {};
    return TProfileFile::Locate(LanguageFolder / (std::string(FilePrefix) + LanguageCode));
}

TProfileError TNLS::OpenLanguageFile() {
    // OpenFile is set even when the read failed or no file exists, to the empty snapshot Read then
    // gives, so the file counts as open and reads as empty.
    TProfileRead read = TProfileFile::Read(LanguageFilePath());
    OpenFile = std::move(read.File);
    return read.Error;
}

void TNLS::CloseLanguageFile() {
    OpenFile.reset();
}

TProfileError TNLS::SelectLanguage(std::string code) {
    LanguageCode = std::move(code);
    return OpenLanguageFile();
}

void TNLS::LoadTexts() {
    // The open snapshot is copied. Without one, the file is read anew and its error ignored, so a
    // missing or unreadable file gives no texts.
    const TProfileFile file = OpenFile ? *OpenFile : TProfileFile::Read(LanguageFilePath()).File;
    // Cleared first, so texts of a previous language, or texts set by hand, are gone even when the
    // file gives none. Entries yields each key once, its first entry.
    Texts.clear();
    for (const auto& [key, value] : file.Entries(NlsSectionName(TNlsSection::Texty)))
        if (const auto id = CanonicalId(key))
            Texts.emplace(*id, DecodeTextEscapes(value));
}

std::string TNLS::GetText(int id) const {
    // Recorded before the lookup, so unknown ids are recorded too.
    if (Asked)
        Asked->insert({TNlsSection::Texty, id});
    // Qualified because, inside a member, the plain name Lookup finds TNLS::Lookup first and hides
    // the helper of the unnamed namespace.
    return zelvo::Lookup(Texts, id);
}

std::string TNLS::CommonText(int id) const {
    return CommonText(id, true);
}

std::string TNLS::CommonText(int id, bool openIfClosed) const {
    if (Asked)
        Asked->insert({TNlsSection::Common, id});
    if (const auto preset = Common.find(id); preset != Common.end())
        return preset->second;
    const std::string key = std::to_string(id);
    const std::string_view section = NlsSectionName(TNlsSection::Common);
    if (OpenFile)
        return DecodeLineBreaks(OpenFile->String(section, key));
    if (!openIfClosed)
        return {};
    // With no open file, each such call reads and parses the whole file again.
    return DecodeLineBreaks(TProfileFile::Read(LanguageFilePath()).File.String(section, key));
}

std::optional<std::string> TNLS::Lookup(TNlsSection section, int key) const {
    if (!OpenFile)
        return std::nullopt;
    return OpenFile->Value(NlsSectionName(section), std::to_string(key));
}

// Folder, language code, open snapshot and the Asked set are kept.
void TNLS::Clear() {
    Texts.clear();
    Common.clear();
}

} // namespace zelvo
