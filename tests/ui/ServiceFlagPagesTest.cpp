// The internal lines' service flag pages (services A, B, C and their activation): the odd
// boxes and levels, the door-phone box, the party selectors, line counts, texts and printouts.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

#include "PrintedText.h"
#include "TUiTestHost.h"
#include "config/TData.h"
#include "config/fields/GroupFields.h"
#include "config/fields/InternalLineFields.h"
#include "editors/PageCatalogue.h"
#include "editors/PageTopics.h"
#include "editors/internal/PartyCode.h"
#include "editors/internal/TFVLSl0.h"
#include "editors/internal/TFVLSl2.h"
#include "editors/internal/TFVLSl4.h"
#include "editors/internal/TFVLSl7.h"
#include "engine/TransferOperations.h"
#include "support/TModelRunner.h"
#include "text/TranslationRules.h"

namespace zelvo {
namespace {

// The four topics whose pages are flag-list pages; the layout, line-count and printout tests open
// each of them in turn and expect the same behaviour from all four.
constexpr std::array<int, 4> Topics = {Topic::ServicesA, Topic::ServicesB, Topic::ServicesC, Topic::ServiceActivation};

// Builds a simulated exchange with the given number of internal lines and reads its whole
// configuration into a fresh TData through the model runner. The count is narrowed to uint8_t, so
// the tests keep it between 0 and 56.
std::unique_ptr<TData> ReadImage(test::TTestHost& host, int lines) {
    sim::TExchangeModel model({.InternalLines = static_cast<std::uint8_t>(lines)});
    test::TModelRunner runner(host, model);
    auto data = std::make_unique<TData>(TImageVariant::Full, host);
    // EXPECT rather than ASSERT, so a failed read is reported but the data is still returned and
    // the later checks run on it.
    EXPECT_TRUE(ReadConfiguration(*data, runner));
    data->AccessLevel = Access::User; // the pages are open at every level
    return data;
}

// The catalogue returns a generic page, so dynamic_cast narrows it. A topic that yields some other
// kind of page throws with its number instead of leaving a null page to crash later. Open() runs
// before returning, so callers always get blocks that are already built.
std::unique_ptr<TFlagListPage> OpenPage(int topic, TData& data, TNLS& texts) {
    std::unique_ptr<TFlagListPage> page(
        dynamic_cast<TFlagListPage*>(CreatePage(topic, {nullptr, &data, &texts, {}, 0}).release()));
    if (!page)
        throw std::logic_error("no flag list page for topic " + std::to_string(topic));
    page->Open();
    return page;
}

// Linear search for the block that shows a given line record. It returns -1 when no block does,
// for example for a line above the count; ControlOf then gives null and the caller's ASSERT stops
// the case.
int BlockOfLine(const TLineBlocks& blocks, std::size_t line) {
    for (int block = 0; block < blocks.Count(); ++block)
        if (blocks.LineRecord(block) == line)
            return block;
    return -1;
}

// The control of a block captioned by a text (a box by its own caption, the others by theirs).
QWidget* ControlOf(const TLineBlocks& blocks, int block, int textId) {
    // Controls() is the column list shared by every block. Only the remainder of each tag by
    // LabelTag::Offset is compared with the text id, and the first matching column wins. That
    // column index then picks the widget of the requested block; the result is null when no column
    // has the text.
    for (std::size_t c = 0; c < blocks.Controls().size(); ++c)
        if (blocks.Controls()[c].Tag % LabelTag::Offset == textId)
            return blocks.Control(block, static_cast<int>(c));
    return nullptr;
}

// One table for the boxes and numbers that do not simply show their bit or byte. Line 2 is door
// phone 1 of group 2; line 3 is no door phone.
TEST(ServiceFlagPages, OddBoxesAndLevelsWriteTheirOwnBits) {
    // Before is the whole byte written before the page opens, and After is the whole byte expected
    // once Leave has stored the page. Comparing all eight bits shows both the bit a control writes
    // and the bits it must leave alone.
    struct TCase {
        const char* What;
        int Topic;
        std::size_t Line;
        TField Byte;
        std::uint8_t Before;
        int Control; // the text of its caption
        bool Open;   // whether the control is enabled
        int Value;   // ticked (1) or the number set
        std::uint8_t After;
    };
    // Examples: with 0xEF (every bit but bit 4) and a disabled door-phone box that is ticked
    // anyway, the byte stays 0xEF. Box 3986 ticked on 0x00 gives 0x20, which is bit 5. A spin box
    // set to 4 over 0xA3 replaces the byte with 0x04. The same 9 gives 0x09 through one nibble
    // control and 0x90 through the other.
    const std::vector<TCase> cases = {
        {"door-phone box on a door phone", Topic::ServicesB, 2, InternalLine::ServicePermissions8, 0x00, 3984, true, 1,
         0x10},
        {"other-line box on a door phone", Topic::ServicesB, 2, InternalLine::ServicePermissions8, 0x00, 3985, false, 1,
         0x00},
        {"other-line box on another line", Topic::ServicesB, 3, InternalLine::ServicePermissions8, 0x00, 3985, true, 1,
         0x10},
        {"door-phone box on another line", Topic::ServicesB, 3, InternalLine::ServicePermissions8, 0xEF, 3984, false, 1,
         0xEF},
        {"the box after bit 4 stands for bit 5", Topic::ServicesB, 3, InternalLine::ServicePermissions8, 0x00, 3986,
         true, 1, 0x20},
        {"fifth activation box is bit 6", Topic::ServiceActivation, 3, InternalLine::ServiceActivation2, 0x00, 4025,
         true, 1, 0x40},
        {"sixth activation box is bit 5", Topic::ServiceActivation, 3, InternalLine::ServiceActivation2, 0x00, 4026,
         true, 1, 0x20},
        {"department level writes the whole byte", Topic::ServicesC, 3, InternalLine::DepartmentLevel, 0xA3, 3911, true,
         4, 0x04},
        {"intrusion level is the low nibble", Topic::ServicesC, 3, InternalLine::IntrusionLevel, 0x00, 3908, true, 9,
         0x09},
        {"calling level is the high nibble", Topic::ServicesC, 3, InternalLine::IntrusionLevel, 0x00, 3909, true, 9,
         0x90},
    };
    // The UI host supplies the page's texts; the separate engine host backs the simulated exchange
    // read.
    test::TUiTestHost host;
    test::TTestHost engineHost;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // A fresh image for every case, so no byte written by one case carries over into the next.
        auto data = ReadImage(engineHost, 6);
        WriteNumber(*data, {Group::DoorPhone1Line, 1}, 2);
        // Addresses the case's table and offset as a plain byte, whatever bits the case's own
        // field covers.
        const TFieldRef whole{TField::Byte(c.Byte.Table, c.Byte.Offset), c.Line};
        WriteNumber(*data, whole, c.Before);
        auto page = OpenPage(c.Topic, *data, host.Nls);
        const TLineBlocks& blocks = *page->Blocks();
        QWidget* control = ControlOf(blocks, BlockOfLine(blocks, c.Line), c.Control);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->isEnabled(), c.Open);
        // The cases hold only check boxes and spin boxes. A box is ticked when Value is non-zero;
        // a spin box takes Value as its number. Setting a value from code works even on a disabled
        // control, so After shows whether Leave writes that control.
        if (auto* box = qobject_cast<QCheckBox*>(control))
            box->setChecked(c.Value != 0);
        else
            qobject_cast<QSpinBox*>(control)->setValue(c.Value);
        page->Leave();
        EXPECT_EQ(ReadNumber(*data, whole), c.After);
    }
}

TEST(ServiceFlagPages, ActivationOffersEveryPartyAndShowsColumnHeadings) {
    test::TUiTestHost host;
    test::TTestHost engineHost;
    auto data = ReadImage(engineHost, 4);
    // FirstSecondTarget + 4 is expected to show as text 517 followed by "5", so the offset of 4 is
    // displayed one higher. SingleTarget is expected to show as text 518 alone.
    WriteNumber(*data, {InternalLine::SelectiveParty1, 0}, PartyCode::FirstSecondTarget + 4);
    WriteNumber(*data, {InternalLine::SelectiveParty2, 0}, PartyCode::SingleTarget);
    // The table is copied before the page opens. Showing the stored codes in the selectors and
    // then leaving must write back exactly the same bytes.
    const auto before = data->Table(TTableId::InternalLines);
    const std::vector<std::uint8_t> unchanged(before.begin(), before.end());
    auto page = OpenPage(Topic::ServiceActivation, *data, host.Nls);
    const TLineBlocks& blocks = *page->Blocks();
    const int block = BlockOfLine(blocks, 0);
    auto* first = qobject_cast<QComboBox*>(ControlOf(blocks, block, TFVLSl7::FirstPartyText));
    auto* second = qobject_cast<QComboBox*>(ControlOf(blocks, block, TFVLSl7::FirstPartyText + 1));
    ASSERT_TRUE(first && second);
    // The first selector lists as many entries as PartyChoices returns for this data.
    EXPECT_EQ(static_cast<std::size_t>(first->count()), PartyChoices(*data, host.Nls).size());
    EXPECT_EQ(first->currentText(), test::QT(517) + "5");
    EXPECT_EQ(second->currentText(), test::QT(518));
    // Each block heads its two flag columns.
    const QList<QLabel*> labels = blocks.Block(block)->findChildren<QLabel*>();
    QStringList texts;
    for (const QLabel* label : labels)
        texts << label->text();
    EXPECT_TRUE(texts.contains(test::QC(3931)) && texts.contains(test::QC(3932)));
    page->Leave();
    const auto after = data->Table(TTableId::InternalLines);
    EXPECT_EQ(std::vector<std::uint8_t>(after.begin(), after.end()), unchanged);
}

TEST(ServiceFlagPages, EveryFlagByteStandsInAColumnOfItsOwn) {
    test::TUiTestHost host;
    test::TTestHost engineHost;
    auto data = ReadImage(engineHost, 2);
    auto page = OpenPage(Topic::ServicesB, *data, host.Nls);
    // The page is sized and shown so the layout gives the boxes real geometries to compare.
    page->resize(1200, 800);
    page->show();
    const TLineBlocks& blocks = *page->Blocks();
    // The first boxes of the three bytes side by side, the ninth box of byte 36 under its eighth.
    const std::array<int, 3> firsts = {3960, 3970, 3980};
    // Each first box must share the top edge of the previous one and begin strictly to the right
    // of its right edge.
    for (std::size_t i = 1; i < firsts.size(); ++i) {
        const QRect left = ControlOf(blocks, 0, firsts[i - 1])->geometry();
        const QRect right = ControlOf(blocks, 0, firsts[i])->geometry();
        EXPECT_EQ(right.top(), left.top());
        EXPECT_GT(right.left(), left.right());
    }
    EXPECT_EQ(ControlOf(blocks, 0, 3988)->geometry().left(), ControlOf(blocks, 0, 3980)->geometry().left());
}

TEST(ServiceFlagPages, NoLinesShowNoBlocksAndFiftySixShowEveryLineInOrder) {
    test::TUiTestHost host;
    test::TTestHost engineHost;
    // Both ends of the line range: no lines at all and 56 lines.
    for (const int lines : {0, 56}) {
        auto data = ReadImage(engineHost, lines);
        const auto before = data->Table(TTableId::InternalLines);
        const std::vector<std::uint8_t> unchanged(before.begin(), before.end());
        for (const int topic : Topics) {
            SCOPED_TRACE(std::to_string(lines) + " lines, topic " + std::to_string(topic));
            auto page = OpenPage(topic, *data, host.Nls);
            const TLineBlocks& blocks = *page->Blocks();
            // ASSERT, so the loop below never asks for a block the page did not build.
            ASSERT_EQ(blocks.Count(), lines);
            for (int k = 0; k < lines; ++k)
                EXPECT_EQ(blocks.LineRecord(k), data->InternalLineOrder[static_cast<std::size_t>(k)]);
            // One binding per column per block: with 56 lines it is 56 times the column count, and
            // with none it is zero.
            EXPECT_EQ(page->AllBindings().size(), static_cast<std::size_t>(lines) * blocks.Controls().size());
            page->Leave();
        }
        const auto after = data->Table(TTableId::InternalLines);
        EXPECT_EQ(std::vector<std::uint8_t>(after.begin(), after.end()), unchanged);
    }
}

// In a real language: captions from the file, and a box whose text id is also the key of a
// toolbar hint ("New configuration" is hint 4000) does not show that hint.
TEST(ServiceFlagPages, TextsComeFromTheLanguageAndBoxesTakeNoForeignHints) {
    TNLS english(std::filesystem::path(ZELVO_SOURCE_DIR) / "lang", "Eng");
    test::TTestHost engineHost;
    auto data = ReadImage(engineHost, 2);
    auto page = OpenPage(Topic::ServicesC, *data, english);
    // Texts are asked for again over blocks that already exist, so captions must be replaced in
    // place.
    page->UpdateTexts(); // as a change of language does, over the blocks already built
    EXPECT_EQ(page->Caption(), QString::fromStdString(english.CommonText(3920)));
    const TLineBlocks& blocks = *page->Blocks();
    for (int block = 0; block < blocks.Count(); ++block) {
        // Every block must have the box captioned by text 4000, and that box must take only its
        // caption, never the hint stored under the same key.
        auto* box = qobject_cast<QCheckBox*>(ControlOf(blocks, block, 4000));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Permission 5, bit 0");
        EXPECT_TRUE(box->toolTip().isEmpty()) << box->toolTip().toStdString();
    }
    page->Leave();
}

TEST(ServiceFlagPages, EachPagePrintsThroughTheGenericPrintoutWithItsCaption) {
    TNLS english(std::filesystem::path(ZELVO_SOURCE_DIR) / "lang", "Eng");
    test::TTestHost engineHost;
    auto data = ReadImage(engineHost, 2);
    for (const int topic : Topics) {
        SCOPED_TRACE("topic " + std::to_string(topic));
        auto page = OpenPage(topic, *data, english);
        page->resize(1000, 700);
        // PrintedText gives no value when the text extractor is absent. GTEST_SKIP then ends the
        // whole test, so the remaining topics go unchecked.
        const std::optional<QString> printed = test::PrintedText(*page);
        if (!printed)
            GTEST_SKIP() << "pdftotext is missing";
        EXPECT_TRUE(printed->contains(page->Caption())) << printed->toStdString();
        // The first block's header text must also appear in the printout, not only the page
        // caption.
        EXPECT_TRUE(printed->contains(page->Blocks()->Header(0)->text()));
        page->Leave();
    }
}

} // namespace
} // namespace zelvo
