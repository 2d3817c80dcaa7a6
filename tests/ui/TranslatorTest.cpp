/*
 * Tests how TTranslator replaces widget captions, tooltips, item lists and menu texts with entries
 * from a language file read through TNLS. The fixture writes a complete English file and a German
 * file with only two keys into a temporary directory. A widget's tag selects the key, and tags
 * such as 10508, 100023 and 200023 change how the text is built. Single controls go through
 * TranslateControl, whole dialogs through TranslateForm, and menu bars through TranslateMenu; a
 * missing key or file leaves the design-time text in place.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include "support/TTempDir.h"
#include "widgets/TBitBtn.h"
#include "widgets/TRadioGroup.h"
#include "widgets/TStaticText.h"
#include "widgets/TTabSheet.h"
#include "widgets/TTranslator.h"
#include "widgets/Tags.h"

// Readable values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace zelvo {
namespace {

using test::TTempDir;
using test::WriteBytes;

// Sets the tag and returns the same widget, so a widget can be created, tagged and kept in one
// expression.
template <class T> T* Tagged(T* widget, int tag) {
    SetTag(widget, tag);
    return widget;
}

// Two small languages of our own: English with every key, German without some.
class Translator : public testing::Test {
protected:
    void SetUp() override {
        WriteBytes(Dir / "ZProgram.Eng", "[Common]\r\n"
                                         "0=Zero caption\r\n"
                                         "20=Form\r\n"
                                         "21=Button\r\n"
                                         "22=Check\r\n"
                                         "23=Static\r\n"
                                         "24=Group\r\n"
                                         "25=Sheet\r\n"
                                         "26=Radio\r\n"
                                         "27=Bit button\r\n"
                                         "508=\"Line \"\r\n"
                                         "600=First\r\n601=Second\r\n602=Third\r\n603=Fourth\r\n"
                                         "700=Tab A\r\n701=Tab B\r\n"
                                         "[CommonHint]\r\n"
                                         "21=Button hint\r\n"
                                         "22=Check hint\r\n"
                                         "30=Speed hint\r\n"
                                         "31=Edit hint\r\n"
                                         "700=Tabs hint\r\n"
                                         "8000=Default\r\n8001=Step\r\n8100=Default\r\n"
                                         "[Menu]\r\n"
                                         "100=  &Data  \r\n101=&New\r\n102=Sub\r\n"
                                         "[MenuHint]\r\n"
                                         "101=Start a new configuration\r\n");
        WriteBytes(Dir / "ZProgram.De", "[Common]\r\n508=\"Leitung \"\r\n21=Knopf\r\n");
    }
    TTempDir Dir;
};

TEST_F(Translator, CombosAndRadioGroupsTakeTheirItemsAndKeepTheirSelection) {
    TNLS nls(Dir.Path(), "Eng");
    TTranslator translator(nls);
    ASSERT_EQ(nls.OpenLanguageFile(), TProfileError::None);

    QComboBox combo;
    // With tag 600, the combo's three items take keys 600, 601 and 602 in turn.
    SetTag(&combo, 600);
    combo.addItems({"a", "b", "c"});
    combo.setCurrentIndex(2);
    translator.TranslateControl(&combo);
    EXPECT_EQ(combo.itemText(0), "First");
    EXPECT_EQ(combo.itemText(1), "Second");
    EXPECT_EQ(combo.itemText(2), "Third");
    EXPECT_EQ(combo.currentIndex(), 2);

    TRadioGroup group("design", {"x", "y", "z"});
    // A radio group takes its title from its tag and its items from the following keys: 600 for
    // the title, then 601–603 for x, y and z.
    SetTag(&group, 600);
    group.SetItemIndex(1);
    translator.TranslateControl(&group);
    EXPECT_EQ(group.title(), "First");
    EXPECT_EQ(group.Items(), (QStringList{"Second", "Third", "Fourth"}));
    EXPECT_EQ(group.ItemIndex(), 1);

    QTabBar tabs;
    // Tabs take keys 700 and 701 in turn; the bar's tooltip comes from key 700 in CommonHint.
    SetTag(&tabs, 700);
    tabs.addTab("one");
    tabs.addTab("two");
    tabs.addTab("three");
    tabs.setCurrentIndex(1);
    translator.TranslateControl(&tabs);
    EXPECT_EQ(tabs.tabText(0), "Tab A");
    EXPECT_EQ(tabs.tabText(1), "Tab B");
    EXPECT_EQ(tabs.tabText(2), "three"); // no key 702
    EXPECT_EQ(tabs.currentIndex(), 1);
    EXPECT_EQ(tabs.toolTip(), "Tabs hint");
}

TEST_F(Translator, LabelsKeepTheirNumbersThroughLanguageSwitches) {
    TNLS nls(Dir.Path(), "Eng");
    TTranslator translator(nls);
    QLabel numbered("12");
    SetTag(&numbered, 10508);
    QLabel offset("old");
    // Tag 100023 takes its text from key 23, which is "Static".
    SetTag(&offset, 100023);
    QLabel fixed("keep");
    // With tag 200023 the text is checked to stay "keep".
    SetTag(&fixed, 200023);
    QCheckBox box("7");
    SetTag(&box, 10508);

    const auto translateAll = [&] {
        for (QWidget* widget : std::initializer_list<QWidget*>{&numbered, &offset, &fixed, &box})
            translator.TranslateControl(widget);
    };
    ASSERT_EQ(nls.SelectLanguage("Eng"), TProfileError::None);
    translateAll();
    EXPECT_EQ(numbered.text(), "Line 12");
    EXPECT_EQ(offset.text(), "Static");
    EXPECT_EQ(fixed.text(), "keep");
    EXPECT_EQ(box.text(), "Line 7");
    // Translated a second time, in another language.
    ASSERT_EQ(nls.SelectLanguage("De"), TProfileError::None);
    translateAll();
    EXPECT_EQ(numbered.text(), "Leitung 12");
    EXPECT_EQ(offset.text(), "Static"); // German lacks key 23: the text stays
    EXPECT_EQ(box.text(), "Leitung 7");
    nls.CloseLanguageFile();

    // Without key 508 the design-time caption stays.
    QLabel untouched("12");
    SetTag(&untouched, 10508);
    // SelectLanguage reports no error for a language without a file; lookups then find nothing.
    ASSERT_EQ(nls.SelectLanguage("Spa"), TProfileError::None); // no such file
    translator.TranslateControl(&untouched);
    EXPECT_EQ(untouched.text(), "12");
}

TEST_F(Translator, EditHintsFollowTheRangeAndDefaultRules) {
    TNLS nls(Dir.Path(), "Eng");
    TTranslator translator(nls);
    QLineEdit range;
    SetTag(&range, 8000);
    // The labels before the colons are replaced by CommonHint keys tag and tag+1 (8000 "Default",
    // 8001 "Step"), while the numbers and the range stay.
    range.setToolTip("100-25500,Firemně:6000,Krok:100");
    QLineEdit fallback;
    SetTag(&fallback, 8100);
    // A hint with a single label uses the tag's own key, 8100.
    fallback.setToolTip("Firemně: 9");
    QLineEdit plain;
    // An ordinary tag replaces the whole tooltip from CommonHint.
    SetTag(&plain, 31);
    plain.setToolTip("design");

    ASSERT_EQ(nls.OpenLanguageFile(), TProfileError::None);
    for (QLineEdit* edit : {&range, &fallback, &plain})
        translator.TranslateControl(edit);
    EXPECT_EQ(range.toolTip(), "100-25500,Default:6000,Step:100");
    EXPECT_EQ(fallback.toolTip(), "Default: 9");
    EXPECT_EQ(plain.toolTip(), "Edit hint");
    // A second language switch finds the same structure again.
    translator.TranslateControl(&range);
    EXPECT_EQ(range.toolTip(), "100-25500,Default:6000,Step:100");
}

TEST_F(Translator, TheShippedEnglishFileGivesTheRangeHintItsLabels) {
    // Reads the lang directory of the source tree, so this test depends on the shipped English
    // file defining both labels.
    TNLS nls(std::filesystem::path(ZELVO_SOURCE_DIR) / "lang", "Eng");
    TTranslator translator(nls);
    QLineEdit edit;
    SetTag(&edit, 8000);
    edit.setToolTip("100-25500,Firemně:6000,Krok:100");
    ASSERT_EQ(nls.OpenLanguageFile(), TProfileError::None);
    translator.TranslateControl(&edit);
    nls.CloseLanguageFile();
    EXPECT_EQ(edit.toolTip(), "100-25500,Default:6000,Step:100");
}

TEST_F(Translator, FormsWalkTheirContainersByExactClass) {
    TNLS nls(Dir.Path(), "Eng");
    TTranslator translator(nls);
    QDialog form;
    SetTag(&form, 20);
    form.setWindowTitle("design");

    // Children sit in a frame, a group box, a tab sheet and a scroll area's content widget, so the
    // walk must reach into each kind of container.
    auto* panel = new QFrame(&form);
    auto* inPanel = Tagged(new QPushButton("b", panel), 21);
    auto* group = Tagged(new QGroupBox("g", &form), 24);
    auto* inGroup = Tagged(new QCheckBox("c", group), 22);
    auto* pages = new QTabWidget(&form);
    auto* sheet = new TTabSheet; // tag 0 is looked up for sheets
    pages->addTab(sheet, "design sheet");
    auto* inSheet = Tagged(new QRadioButton("r", sheet), 26);
    auto* box = new QScrollArea(&form);
    auto* content = new QWidget;
    box->setWidget(content);
    auto* inBox = Tagged(new TStaticText("s", content), 23);
    // Only the tooltip is checked, and key 30 exists only in CommonHint.
    auto* speed = Tagged(new QToolButton(&form), 30);
    auto* bit = Tagged(new TBitBtn("bb", &form), 27);
    // Only the table's tooltip is checked; tag 21 gives it "Button hint".
    auto* grid = Tagged(new QTableWidget(&form), 21);

    // A class derived from a matched one matches none.
    class TFancyButton : public QPushButton {
    public:
        using QPushButton::QPushButton;
    };
    auto* derived = Tagged(new TFancyButton("derived", &form), 21);
    // Key 0 turns the sheet's tab into "Zero caption", but this untagged button keeps its text, so
    // key 0 is only used for sheets here.
    auto* untagged = new QPushButton("untagged", &form);

    // The file was not opened beforehand. The translated texts and the closed file afterwards show
    // that TranslateForm opened and closed it itself.
    translator.TranslateForm(&form, true);
    EXPECT_FALSE(nls.IsLanguageFileOpen());
    EXPECT_EQ(form.windowTitle(), "Form");
    EXPECT_EQ(inPanel->text(), "Button");
    EXPECT_EQ(inPanel->toolTip(), "Button hint");
    EXPECT_EQ(group->title(), "Group");
    EXPECT_EQ(inGroup->text(), "Check");
    EXPECT_EQ(inGroup->toolTip(), "Check hint");
    EXPECT_EQ(pages->tabText(0), "Zero caption");
    EXPECT_EQ(inSheet->text(), "Radio");
    EXPECT_EQ(inBox->text(), "Static");
    EXPECT_EQ(speed->toolTip(), "Speed hint");
    EXPECT_EQ(bit->text(), "Bit button");
    EXPECT_EQ(grid->toolTip(), "Button hint");
    EXPECT_EQ(derived->text(), "derived");
    EXPECT_EQ(untagged->text(), "untagged");
}

TEST_F(Translator, MenusTranslateTaggedItemsAndDescendIntoAll) {
    TNLS nls(Dir.Path(), "Eng");
    TTranslator translator(nls);
    QMenuBar bar;
    QMenu* data = bar.addMenu("Data design");
    // Menu key 100 has spaces around it, and the title comes out trimmed.
    SetTag(data->menuAction(), 100);
    QAction* fresh = data->addAction("New design");
    SetTag(fresh, 101);
    data->addSeparator();
    QMenu* language = data->addMenu("Language design"); // tag 0, like the language items
    QAction* cz = language->addAction("Cz");
    QAction* sub = language->addAction("sub design");
    SetTag(sub, 102);
    // Key 999 is in neither Menu nor MenuHint, so both the text and the status tip keep their
    // design values.
    QAction* missing = data->addAction("kept");
    SetTag(missing, 999);
    missing->setStatusTip("kept hint");

    ASSERT_EQ(nls.OpenLanguageFile(), TProfileError::None);
    // The walk descends into the untagged Language submenu: its title stays, but its tagged item
    // "sub" becomes "Sub".
    translator.TranslateMenu(&bar);
    nls.CloseLanguageFile();
    EXPECT_EQ(data->title(), "&Data"); // trimmed
    EXPECT_EQ(fresh->text(), "&New");
    EXPECT_EQ(fresh->statusTip(), "Start a new configuration");
    EXPECT_EQ(language->title(), "Language design");
    EXPECT_EQ(cz->text(), "Cz");
    EXPECT_EQ(sub->text(), "Sub");
    EXPECT_EQ(missing->text(), "kept");
    EXPECT_EQ(missing->statusTip(), "kept hint");
}

TEST_F(Translator, AMissingLanguageFileLeavesTheDesignTimeTexts) {
    TNLS nls(Dir.Path(), "Spa");
    TTranslator translator(nls);
    QDialog form;
    form.setWindowTitle("Parametry komunikace");
    auto* button = Tagged(new QPushButton("Zrušit", &form), 21);
    auto* edit = Tagged(new QLineEdit(&form), 8000);
    edit->setToolTip("10-2550,Firemně:100,Krok:10");
    translator.TranslateForm(&form, true);
    // Even after LoadTexts with no file, lookups return empty strings rather than failing.
    nls.LoadTexts();
    EXPECT_EQ(form.windowTitle(), "Parametry komunikace");
    EXPECT_EQ(button->text(), "Zrušit");
    // The range hint loses its labels, as the rule asks when they are missing.
    EXPECT_EQ(edit->toolTip(), "10-2550,:100,:10");
    EXPECT_EQ(nls.GetText(2017), "");
    EXPECT_EQ(nls.CommonText(101), "");
}

} // namespace
} // namespace zelvo
