/*
 * Checks the language-text layer: the two escape decoders, TNLS reading numbered texts from
 * language files in a temporary folder, and the caption and hint rewriting of TranslationRules.
 * The NlsFile fixture writes an English file with awkward entries and a German file whose name
 * differs in case. LoadTexts copies the Texty section into memory, where GetText still finds it
 * after the file is closed. Lookup answers only from an open file, and CommonText opens the file
 * itself when asked to.
 */
#include <gtest/gtest.h>

#include "support/TTempDir.h"
#include "text/TNLS.h"
#include "text/TranslationRules.h"

namespace zelvo {
namespace {

using test::TTempDir;
using test::WriteBytes;

TEST(NlsEscapes, TextyDecodesBothCommonOnlyLineBreaks) {
    struct TCase {
        const char* Raw;
        const char* Texty;
        const char* Common;
    };
    // Raw is C++ source, so \\r\\n means backslash, r, backslash, n. Only that pair becomes CR LF;
    // a lone backslash-n, as in the path and the last case, passes both decoders, and only the
    // Texty one turns backslash-quote into a quote.
    const TCase cases[] = {
        {"first\\r\\nsecond", "first\r\nsecond", "first\r\nsecond"},
        {"say \\\"hi\\\"", "say \"hi\"", "say \\\"hi\\\""},
        {"\\r\\n\\r\\n", "\r\n\r\n", "\r\n\r\n"},
        // Replacing until none is left also takes a run of backslashes before a quote.
        {"a\\\\\"b", "a\"b", "a\\\\\"b"},
        {"C:\\path\\new", "C:\\path\\new", "C:\\path\\new"},
        {"\\n alone", "\\n alone", "\\n alone"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(DecodeTextEscapes(c.Raw), c.Texty) << c.Raw;
        EXPECT_EQ(DecodeLineBreaks(c.Raw), c.Common) << c.Raw;
    }
    // No length limit after an escape.
    const std::string longText = "x\\r\\n" + std::string(5000, 'y');
    EXPECT_EQ(DecodeTextEscapes(longText), "x\r\n" + std::string(5000, 'y'));
}

class NlsFile : public testing::Test {
protected:
    void SetUp() override {
        // Key 2030 appears twice, the first time with a trailing space; 0100 has a leading zero,
        // 7252 keeps a space inside quotes and the Menu value is padded on both sides.
        WriteBytes(Dir / "ZProgram.Eng", "[Texty]\r\n"
                                         "2017=No answer\\r\\nfrom the exchange\r\n"
                                         "2030=Error \r\n"
                                         "2030=second copy\r\n"
                                         "0100=leading zero\r\n"
                                         "7252=\"Untitled \"\r\n"
                                         "[Common]\r\n"
                                         "101=Cancel\r\n"
                                         "102=Two\\r\\nlines \\\"q\\\"\r\n"
                                         "[Menu]\r\n"
                                         "101=  &New  \r\n");
        // Named in capitals while the language code is De.
        WriteBytes(Dir / "ZPROGRAM.DE", "[Texty]\r\n2017=Keine Antwort\r\n[Common]\r\n101=Abbrechen\r\n");
    }
    TTempDir Dir;
};

TEST_F(NlsFile, LoadsTheNumberedTextsOfTheLanguage) {
    TNLS nls(Dir.Path());
    EXPECT_EQ(nls.Language(), "Cz");
    nls.SetLanguage("Eng");
    EXPECT_EQ(nls.OpenLanguageFile(), TProfileError::None);
    nls.LoadTexts();
    nls.CloseLanguageFile();
    EXPECT_EQ(nls.GetText(2017), "No answer\r\nfrom the exchange");
    EXPECT_EQ(nls.GetText(2030), "Error"); // trimmed; the first duplicate wins
    // The quotes are stripped but the space inside them is kept.
    EXPECT_EQ(nls.GetText(7252), "Untitled ");
    // The key written 0100 does not answer for 100.
    EXPECT_EQ(nls.GetText(100), "");
    EXPECT_EQ(nls.GetText(9999), "");
}

TEST_F(NlsFile, CommonTextOpensTheFileOnlyWhenAsked) {
    TNLS nls(Dir.Path(), "Eng");
    EXPECT_EQ(nls.CommonText(101, false), ""); // closed and not to be opened
    EXPECT_EQ(nls.CommonText(101, true), "Cancel");
    EXPECT_FALSE(nls.IsLanguageFileOpen());
    EXPECT_EQ(nls.CommonText(101), "Cancel"); // the engine's form
    // Common decodes only line breaks, so the escaped quotes keep their backslashes.
    EXPECT_EQ(nls.CommonText(102), "Two\r\nlines \\\"q\\\"");

    ASSERT_EQ(nls.OpenLanguageFile(), TProfileError::None);
    EXPECT_EQ(nls.CommonText(101, false), "Cancel");
    EXPECT_EQ(nls.Lookup(TNlsSection::Menu, 101), "&New");
    // A key absent from the section gives nullopt, not an empty string.
    EXPECT_EQ(nls.Lookup(TNlsSection::Menu, 102), std::nullopt);
    nls.CloseLanguageFile();
    EXPECT_EQ(nls.Lookup(TNlsSection::Menu, 101), std::nullopt);
}

TEST_F(NlsFile, FindsAFileWhoseNameDiffersInCase) {
    TNLS nls(Dir.Path());
    ASSERT_EQ(nls.SelectLanguage("De"), TProfileError::None);
    nls.LoadTexts();
    nls.CloseLanguageFile();
    EXPECT_EQ(nls.GetText(2017), "Keine Antwort");
    EXPECT_EQ(nls.CommonText(101), "Abbrechen");
}

TEST_F(NlsFile, AMissingLanguageFileBehavesAsAnEmptyOne) {
    TNLS nls(Dir.Path(), "Eng");
    nls.LoadTexts();
    ASSERT_EQ(nls.GetText(2017), "No answer\r\nfrom the exchange");
    // Switching to a language without a file empties the numbered texts; nothing fails.
    EXPECT_EQ(nls.SelectLanguage("Spa"), TProfileError::None);
    nls.LoadTexts();
    EXPECT_EQ(nls.Lookup(TNlsSection::Common, 101), std::nullopt);
    nls.CloseLanguageFile();
    // The Eng texts are gone after the switch, and CommonText does not fall back to them.
    EXPECT_EQ(nls.GetText(2017), "");
    EXPECT_EQ(nls.CommonText(101), "");
}

TEST(Nls, WithoutAFolderOnlyWhatWasSetExists) {
    TNLS nls;
    nls.SetText(2017, "set by hand");
    nls.SetCommonText(101, "Cancel");
    EXPECT_EQ(nls.GetText(2017), "set by hand");
    EXPECT_EQ(nls.CommonText(101), "Cancel");
    EXPECT_EQ(nls.CommonText(102), "");
    EXPECT_TRUE(nls.LanguageFilePath().empty());
}

TEST(TranslationRules, LabelCaptions) {
    // Answers as CommonText would for keys 508, 7 and -3, and gives nullopt for any other key.
    const auto common = [](int key) -> std::optional<std::string> {
        if (key == 508)
            return "Line ";
        if (key == 7)
            return "Seven";
        if (key == -3)
            return "Negative";
        return std::nullopt;
    };
    struct TCase {
        int Tag;
        const char* Caption;
        const char* Expected;
    };
    const TCase cases[] = {
        {7, "old", "Seven"},      {8, "old", "old"},         {100007, "old", "Seven"},
        {10508, "12", "Line 12"}, {110508, "12", "Line 12"}, {10508, "Port 12b", "Line 12b"},
        {10508, "none", "Line "}, {10509, "12", "12"},       {200000, "keep", "keep"},
        {200007, "keep", "keep"}, {-3, "old", "Negative"},   {-100003, "old", "Negative"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(LabelCaption(c.Tag, c.Caption, common), c.Expected) << c.Tag << " " << c.Caption;
    // Translated again after a language switch, the number stays.
    EXPECT_EQ(LabelCaption(10508, LabelCaption(10508, "12", common), common), "Line 12");
}

TEST(TranslationRules, RangeAndDefaultHints) {
    // Each label between a comma and a colon is replaced by the given word; the range and the
    // values stay.
    EXPECT_EQ(RangeHint("100-25500,Firemně:6000,Krok:100", "Default", "Step"), "100-25500,Default:6000,Step:100");
    EXPECT_EQ(RangeHint("10-2550,Firemně:100,Krok:10", "", ""), "10-2550,:100,:10");
    // Without a comma, or with only one labelled part, the hint comes back unchanged.
    EXPECT_EQ(RangeHint("no comma: here", "A", "B"), "no comma: here");
    EXPECT_EQ(RangeHint("1-9,Firemně:5", "A", "B"), "1-9,Firemně:5");
    EXPECT_EQ(DefaultHint("Firemně: 9", "Default"), "Default: 9");
    EXPECT_EQ(DefaultHint("Firemně: 9", ""), ": 9");
    EXPECT_EQ(DefaultHint("no colon", "Default"), "no colon");
}

} // namespace
} // namespace zelvo
