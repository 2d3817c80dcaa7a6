// The language text store: numbered texts looked up by id. Texts are UTF-8.
//
// The texts come from the language file "ZProgram." + language code in the program's
// folder, a profile file with five sections: "Texty" holds the numbered run-time texts,
// "Common" and "CommonHint" the captions and hints of controls by tag, "Menu" and "MenuHint"
// those of menu items. The numbered texts are loaded once per language and kept; the other
// sections are read from the file only while a translation batch has it open
// (OpenLanguageFile ... CloseLanguageFile). A missing file behaves as an empty one.
//
// The engine and the other core parts only ask GetText and CommonText. Tests may also set
// texts directly with SetText and SetCommonText; a common text set so wins over the file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "text/TProfileError.h"
#include "text/TProfileFile.h"

namespace zelvo {

enum class TNlsSection : std::uint8_t { Texty, Common, CommonHint, Menu, MenuHint };

struct TTextKey;

std::string_view NlsSectionName(TNlsSection section);

// The line-break escape (backslash, "r", backslash, "n") becomes CR LF.
std::string DecodeLineBreaks(std::string_view text);
// Line breaks, then every backslash-quote pair becomes a quote; a run of backslashes
// before a quote goes with it, as repeating the replacement until none is left would do.
std::string DecodeTextEscapes(std::string_view text);

class TNLS {
public:
    static constexpr std::string_view FilePrefix = "ZProgram.";

    // The language is "Cz" until the settings say otherwise. Without a folder there is no
    // language file: the store holds only what SetText and SetCommonText put in.
    explicit TNLS(std::filesystem::path folder = {}, std::string language = "Cz");

    const std::filesystem::path& Folder() const { return LanguageFolder; }
    void SetFolder(std::filesystem::path folder) { LanguageFolder = std::move(folder); }
    const std::string& Language() const { return LanguageCode; }
    // Stores the code only; SelectLanguage also opens its file.
    void SetLanguage(std::string code) { LanguageCode = std::move(code); }
    // The language file of the current code; an existing file whose name differs only in
    // letter case counts, since the files may come from Windows machines.
    std::filesystem::path LanguageFilePath() const;

    // A file that cannot be read is reported and then behaves as a missing one.
    TProfileError OpenLanguageFile();
    void CloseLanguageFile();
    bool IsLanguageFileOpen() const { return OpenFile.has_value(); }
    TProfileError SelectLanguage(std::string code);
    // Replaces the numbered texts by the decoded entries of "Texty". Reads the open file,
    // or the file itself when none is open.
    void LoadTexts();

    // The numbered text; empty when the id is unknown.
    std::string GetText(int id) const;
    // The text of section "Common" with line-break escapes decoded; empty when unknown.
    // Reads the open file, or opens the file for this one read when none is open.
    std::string CommonText(int id) const;
    // As above; without openIfClosed and with no file open the text is empty.
    std::string CommonText(int id, bool openIfClosed) const;
    // One entry of the open file, undecoded; nullopt when missing or when no file is open.
    std::optional<std::string> Lookup(TNlsSection section, int key) const;

    void SetText(int id, std::string text) { Texts[id] = std::move(text); }
    void SetCommonText(int id, std::string text) { Common[id] = std::move(text); }
    void Clear();

    // While set, every text asked for by id (GetText, CommonText) is added to asked, so
    // that a test can learn which texts a window needs without a list kept by hand.
    void RecordAsked(std::set<TTextKey>* asked) { Asked = asked; }

private:
    std::filesystem::path LanguageFolder;
    std::string LanguageCode;
    std::optional<TProfileFile> OpenFile;
    std::map<int, std::string> Texts;
    std::map<int, std::string> Common;
    std::set<TTextKey>* Asked = nullptr;
};

} // namespace zelvo
