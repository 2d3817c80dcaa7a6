// The four language files are kept in step: the same sections and keys in each, no empty
// text, every text the code asks for present, and the texts that the program joins with
// numbers keep their blanks.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>

#include "engine/EngineTexts.h"
#include "text/TNLS.h"
#include "text/TProfileFile.h"
#include "text/TranslationRules.h"

namespace zelvo {
namespace {

const std::filesystem::path Source = ZELVO_SOURCE_DIR;
const std::filesystem::path LangDir = Source / "lang";
const char* const Languages[] = {"Eng", "Cz", "De", "Spa"};
const TNlsSection Sections[] = {TNlsSection::Texty, TNlsSection::Common, TNlsSection::CommonHint, TNlsSection::Menu,
                                TNlsSection::MenuHint};

TProfileFile Load(const std::string& language) {
    const TProfileRead read = TProfileFile::Read(LangDir / (std::string(TNLS::FilePrefix) + language));
    EXPECT_TRUE(read.Exists) << language;
    EXPECT_EQ(read.Error, TProfileError::None) << language;
    return read.File;
}

// The texts the engine and the hints of every input ask for by id; the editor pages' texts
// are harvested from the pages themselves (tests/ui/PageTextsTest.cpp).
std::vector<TTextKey> Required() {
    std::vector<TTextKey> keys = EngineTexts();
    keys.push_back({TNlsSection::CommonHint, HintTag::Range});
    keys.push_back({TNlsSection::CommonHint, HintTag::RangeSecond});
    keys.push_back({TNlsSection::CommonHint, HintTag::Default});
    return keys;
}

TEST(LanguageFiles, HoldTheSameKeysWithoutEmptyTexts) {
    const TProfileFile english = Load("Eng");
    std::vector<std::string> names;
    for (const TNlsSection section : Sections)
        names.emplace_back(NlsSectionName(section));
    for (const char* language : Languages) {
        const TProfileFile file = Load(language);
        EXPECT_EQ(file.SectionNames(), names) << language;
        for (const TNlsSection section : Sections) {
            std::vector<std::string> keys;
            for (const auto& [key, value] : file.Entries(NlsSectionName(section))) {
                keys.push_back(key);
                EXPECT_FALSE(value.empty()) << language << " " << NlsSectionName(section) << " " << key;
                EXPECT_EQ(std::to_string(std::stoi(key)), key) << "not a plain number";
            }
            std::vector<std::string> englishKeys;
            for (const auto& entry : english.Entries(NlsSectionName(section)))
                englishKeys.push_back(entry.first);
            EXPECT_EQ(keys, englishKeys) << language << " " << NlsSectionName(section);
        }
    }
}

TEST(LanguageFiles, HoldEveryTextTheProgramAsksFor) {
    for (const char* language : Languages) {
        TNLS nls(LangDir, language);
        ASSERT_EQ(nls.OpenLanguageFile(), TProfileError::None);
        nls.LoadTexts();
        for (const TTextKey& key : Required()) {
            const bool present = key.Section == TNlsSection::Texty ? !nls.GetText(key.Id).empty()
                                                                   : nls.Lookup(key.Section, key.Id).has_value();
            EXPECT_TRUE(present) << language << " " << NlsSectionName(key.Section) << " " << key.Id;
        }
        nls.CloseLanguageFile();
    }
}

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The numbers of three to five digits in the arguments of every call of the function named
// `name` on the line; a number followed by "+" is the base of a computed id, not an id.
std::vector<int> IdsPassedTo(const std::string& line, const std::string& name) {
    std::vector<int> ids;
    for (auto at = line.find(name + "("); at != std::string::npos; at = line.find(name + "(", at + 1)) {
        if (at > 0 && IsNameChar(line[at - 1]))
            continue;
        std::size_t end = at + name.size() + 1;
        for (int depth = 1; end < line.size() && depth > 0; ++end)
            depth += line[end] == '(' ? 1 : line[end] == ')' ? -1 : 0;
        const std::string arguments = line.substr(at + name.size() + 1, end - at - name.size() - 1);
        for (std::size_t i = 0; i < arguments.size();) {
            if (!std::isdigit(static_cast<unsigned char>(arguments[i])) || (i > 0 && IsNameChar(arguments[i - 1]))) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < arguments.size() && std::isdigit(static_cast<unsigned char>(arguments[j])))
                ++j;
            const auto next = arguments.find_first_not_of(' ', j);
            const bool base = next != std::string::npos && arguments[next] == '+';
            if (j - i >= 3 && j - i <= 5 && !base && (j == arguments.size() || !IsNameChar(arguments[j])))
                ids.push_back(std::stoi(arguments.substr(i, j - i)));
            i = j;
        }
    }
    return ids;
}

// Every id the engine's sources name where they report (Text, CommonText and the result
// helper first) must be in the registry the test above checks.
TEST(LanguageFiles, TheRegistryCoversTheIdsInTheEngineSources) {
    std::set<TTextKey> registered;
    for (const TTextKey& key : EngineTexts())
        registered.insert(key);
    int found = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Source / "src" / "core" / "engine")) {
        if (entry.path().extension() != ".cpp")
            continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            for (const auto& [name, section] :
                 {std::pair{"Text", TNlsSection::Texty}, std::pair{"first", TNlsSection::Texty},
                  std::pair{"CommonText", TNlsSection::Common}}) {
                for (const int id : IdsPassedTo(line, name)) {
                    ++found;
                    EXPECT_TRUE(registered.count({section, id})) << entry.path().filename() << ": " << line;
                }
            }
        }
    }
    EXPECT_GT(found, 30); // the scan does see the engine's texts
}

TEST(LanguageFiles, TextsJoinedWithNumbersKeepTheirBlanks) {
    // "Extender " + "2", "Error code: " + "12", "Untitled " + "1", the production number + " – connected".
    const int endsWithBlank[] = {505, 517, 1008, 1009, 2022, 2023, 2030, 2033, 7252, 7303, 8012, 8013};
    const int startsWithBlank[] = {7514, 7515};
    for (const char* language : Languages) {
        TNLS nls(LangDir, language);
        nls.LoadTexts();
        for (const int id : endsWithBlank)
            EXPECT_EQ(nls.GetText(id).back(), ' ') << language << " " << id;
        for (const int id : startsWithBlank)
            EXPECT_EQ(nls.GetText(id).front(), ' ') << language << " " << id;
        EXPECT_EQ(nls.CommonText(505).back(), ' ') << language;
        EXPECT_NE(nls.GetText(2007).find("\r\n"), std::string::npos) << language;
    }
}

TEST(LanguageFiles, TheCzechFileKeepsTheFormsCaptions) {
    TNLS nls(LangDir, "Cz");
    ASSERT_EQ(nls.OpenLanguageFile(), TProfileError::None);
    nls.LoadTexts();
    EXPECT_EQ(nls.Lookup(TNlsSection::Common, 1016), "Zadejte heslo:");
    EXPECT_EQ(nls.Lookup(TNlsSection::Common, 6903), "Časovaný reset a boot ");
    EXPECT_EQ(nls.Lookup(TNlsSection::Common, 6958), "Modem switch na dálkový dohled");
    EXPECT_EQ(nls.Lookup(TNlsSection::Menu, 114), "Ukládání software do &ISDN modulů");
    EXPECT_EQ(nls.Lookup(TNlsSection::Menu, 112), "Ze souboru ...");
    EXPECT_EQ(nls.Lookup(TNlsSection::CommonHint, HintTag::Range), "Firemně");
    EXPECT_EQ(nls.GetText(6151), "Tématický rejstřík");
    EXPECT_EQ(nls.GetText(7313), "Konfigurační soubor (*.cfg)|*.cfg");
    nls.CloseLanguageFile();
}

TEST(LanguageFiles, EncodingsFitTheirLanguages) {
    EXPECT_EQ(Load("Cz").Encoding(), TProfileEncoding::Cp1250);
    EXPECT_EQ(Load("De").Encoding(), TProfileEncoding::Cp1250);
    EXPECT_EQ(Load("Eng").Encoding(), TProfileEncoding::Cp1250);
    // Spanish needs letters the Central European code page lacks.
    const TProfileFile spanish = Load("Spa");
    EXPECT_EQ(spanish.Encoding(), TProfileEncoding::Utf8);
    EXPECT_EQ(spanish.Value("Common", "2304"), "Contraseña:");
}

} // namespace
} // namespace zelvo
