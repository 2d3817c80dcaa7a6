// The page of all services of one line at a time, its clipboard, and the selector binding that
// keeps a code its list does not offer.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>

#include "PrintedText.h"
#include "TUiTestHost.h"
#include "config/TData.h"
#include "config/fields/GroupFields.h"
#include "config/fields/InternalLineFields.h"
#include "config/fields/InternalLineFlags.h"
#include "editors/Bindings.h"
#include "editors/PageCatalogue.h"
#include "editors/PageTopics.h"
#include "editors/TLineBlocks.h"
#include "editors/internal/LineLabels.h"
#include "editors/internal/TFVLSlAll.h"

namespace zelvo {
namespace {

using test::QC;
using TCommand = TFVLSlAll::TCommand;

std::vector<std::uint8_t> Snapshot(const TData& data) {
    std::vector<std::uint8_t> all;
    for (const TTableRow& row : TableCatalogue)
        all.insert(all.end(), data.Table(row.Id).begin(), data.Table(row.Id).end());
    return all;
}

// Lines numbered 11, 12, ... in port order, no door phones, open to the user.
struct TFixture {
    explicit TFixture(int lines) {
        Data.Table(TTableId::CapacityHeader)[2] = static_cast<std::uint8_t>(lines);
        for (int line = 0; line < lines; ++line)
            WriteText(Data, {InternalLineNumber::Number, static_cast<std::size_t>(line)}, std::to_string(11 + line));
        Data.SortInternalLines();
        for (std::size_t group = 0; group < GroupCount; ++group)
            for (const TField& field : GroupFieldList)
                WriteNumber(Data, {field, group}, 255);
        Data.AccessLevel = Access::User;
    }
    std::uint32_t Stored(TField field, std::size_t line) const { return ReadNumber(Data, {field, line}); }
    void Store(TField field, std::size_t line, std::uint32_t value) { WriteNumber(Data, {field, line}, value); }
    TFVLSlAll& Open() {
        Page = std::make_unique<TFVLSlAll>(nullptr, Data, Host.Nls);
        Page->resize(900, 600);
        Page->Open();
        return *Page;
    }
    test::TUiTestHost Host;
    TData Data{TImageVariant::Full, Host};
    std::unique_ptr<TFVLSlAll> Page;
};

// A selector on a byte whose list may lack the stored code: an empty selector keeps what it
// stands for, whether it was loaded or laid on it, unless a person picks an entry.
TEST(SelectorBinding, AnEmptySelectorStoresTheCodeItStandsFor) {
    enum class TEdit { None, PickTwenty, ShowUnoffered, ShowOffered, Empty, PickThenEmpty };
    struct TCase {
        std::uint8_t Loaded;
        TEdit Edit;
        int ShownIndex;
        std::uint32_t ShownCode;
        std::uint8_t Stored;
    };
    const TCase cases[] = {
        {77, TEdit::None, -1, 77, 77},          // not offered: kept
        {77, TEdit::PickTwenty, 1, 20, 20},     // the person's choice wins
        {10, TEdit::ShowUnoffered, -1, 77, 77}, // a code laid on the selector, not 255
        {77, TEdit::ShowOffered, 0, 10, 10},
        {10, TEdit::Empty, -1, 255, 255}, // emptied: none
        {77, TEdit::PickThenEmpty, -1, 255, 255},
    };
    test::TUiTestHost host;
    TData data(TImageVariant::Full, host);
    const TFieldRef field{InternalLine::SelectiveParty1, 3};
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Loaded) * 10 + static_cast<int>(c.Edit));
        QComboBox box;
        TSelectorBinding binding(&box, field, {{"ten", 10}, {"twenty", 20}});
        WriteNumber(data, field, c.Loaded);
        binding.Load(data);
        switch (c.Edit) {
        case TEdit::None:
            break;
        case TEdit::PickTwenty:
            box.setCurrentIndex(1);
            break;
        case TEdit::ShowUnoffered:
            binding.ShowCode(77);
            break;
        case TEdit::ShowOffered:
            binding.ShowCode(10);
            break;
        case TEdit::Empty:
            box.setCurrentIndex(-1);
            break;
        case TEdit::PickThenEmpty:
            box.setCurrentIndex(0);
            box.setCurrentIndex(-1);
            break;
        }
        EXPECT_EQ(box.currentIndex(), c.ShownIndex);
        EXPECT_EQ(binding.ShownCode(), c.ShownCode);
        binding.Store(data);
        EXPECT_EQ(ReadNumber(data, field), c.Stored);
    }
}

TEST(ServicesAllPage, ATabPerLineBelowTheBlockAndTheShortPartyList) {
    TFixture f(3);
    TFVLSlAll& page = f.Open();
    page.show();
    QApplication::processEvents();
    EXPECT_EQ(page.Caption(), QC(3940));
    TLineBlocks& blocks = *page.Blocks();
    ASSERT_EQ(blocks.TabCount(), 3);
    EXPECT_EQ(blocks.Tabs()->shape(), QTabBar::RoundedSouth);
    EXPECT_GT(blocks.Tabs()->geometry().top(), blocks.View()->geometry().bottom());
    // Three flag bytes a column: byte 31 heads the second.
    EXPECT_EQ(blocks.Check(0, 24)->y(), blocks.Check(0, 0)->y());
    EXPECT_GT(blocks.Check(0, 24)->x(), blocks.Check(0, 23)->x());
    EXPECT_GT(blocks.Check(0, 23)->y(), blocks.Check(0, 15)->y());
    const auto lines = InternalLineBlocks(f.Data);
    for (int tab = 0; tab < 3; ++tab)
        EXPECT_EQ(blocks.Tabs()->tabText(tab), lines[static_cast<std::size_t>(tab)].Label);
    ASSERT_EQ(blocks.Count(), 1);
    EXPECT_EQ(blocks.Controls().size(), static_cast<std::size_t>(TFVLSlAll::ControlCount));
    // Flag boxes take their captions by the label rule.
    EXPECT_EQ(blocks.Check(0, 0)->text(), QC(3950));
    EXPECT_EQ(blocks.Check(0, TFVLSlAll::FlagBoxCount - 1)->text(), QC(4027));

    QComboBox* party = blocks.Selector(0, TFVLSlAll::FirstParty);
    EXPECT_EQ(party->count(), 1 + 3 + 2 + 8); // none, the lines, operator, voice mail, departments
    EXPECT_EQ(party->itemText(party->count() - 1), QString::fromStdString(test::T(505)) + "8");
}

// Paging stores each line as it leaves it: codes the short list lacks, set on another page,
// stay.
TEST(ServicesAllPage, PagingKeepsPartiesTheListDoesNotOffer) {
    TFixture f(4);
    const std::uint8_t kept[] = {224, 231, 232, 228};
    for (std::size_t line = 0; line < 4; ++line) {
        f.Store(InternalLine::SelectiveParty1, line, kept[line]);
        f.Store(InternalLine::SelectiveParty2, line, 240);
    }
    const auto before = Snapshot(f.Data);
    TFVLSlAll& page = f.Open();
    for (int tab = 0; tab < 4; ++tab) {
        page.Blocks()->ShowTab(tab);
        EXPECT_EQ(page.Blocks()->Selector(0, TFVLSlAll::FirstParty)->currentIndex(), -1);
    }
    page.Blocks()->ShowTab(1);
    page.Leave();
    EXPECT_EQ(Snapshot(f.Data), before);
}

// The clipboard carries one line's flags and parties to another, codes and all, and leaves the
// times and levels of the line it is laid on.
TEST(ServicesAllPage, TheClipboardCarriesFlagsAndPartiesBetweenLines) {
    TFixture f(2);
    const std::size_t from = f.Data.InternalLineOrder[0];
    const std::size_t to = f.Data.InternalLineOrder[1];
    std::uint8_t pattern = 0x5A;
    for (const TFlagByte& flags : InternalLineFlagBytes) {
        f.Store(flags.Byte, from, pattern);
        f.Store(flags.Byte, to, static_cast<std::uint8_t>(~pattern));
        pattern = static_cast<std::uint8_t>(pattern * 7 + 3);
    }
    f.Store(InternalLine::SelectiveParty1, from, 226); // not offered here
    f.Store(InternalLine::SelectiveParty2, from, 245);
    f.Store(InternalLine::RedirectionTime, from, 33);
    f.Store(InternalLine::RedirectionTime, to, 44);
    f.Store(InternalLine::DepartmentLevel, to, 9);

    TFVLSlAll& page = f.Open();
    EXPECT_FALSE(page.Command(TCommand::Paste)->isEnabled());
    page.Command(TCommand::Copy)->trigger();
    EXPECT_TRUE(page.Command(TCommand::Paste)->isEnabled());
    page.Blocks()->ShowTab(1);
    ASSERT_EQ(page.Blocks()->LineRecord(0), to);
    EXPECT_TRUE(page.Command(TCommand::Paste)->isEnabled()); // the clipboard outlives the tab
    page.Command(TCommand::Paste)->trigger();
    page.Leave();

    for (const TFlagByte& flags : InternalLineFlagBytes)
        EXPECT_EQ(f.Stored(flags.Byte, to), f.Stored(flags.Byte, from)) << flags.Byte.Offset;
    EXPECT_EQ(f.Stored(InternalLine::SelectiveParty1, to), 226u);
    EXPECT_EQ(f.Stored(InternalLine::SelectiveParty2, to), 245u);
    EXPECT_EQ(f.Stored(InternalLine::RedirectionTime, to), 44u);
    EXPECT_EQ(f.Stored(InternalLine::DepartmentLevel, to), 9u);

    page.Command(TCommand::ClearAll)->trigger();
    page.StoreInput();
    for (const TFlagByte& flags : InternalLineFlagBytes)
        EXPECT_EQ(f.Stored(flags.Byte, to), 0u) << flags.Byte.Offset;
    page.Command(TCommand::SetAll)->trigger();
    page.StoreInput();
    for (const TFlagByte& flags : InternalLineFlagBytes)
        EXPECT_EQ(f.Stored(flags.Byte, to), 0xFFu) << flags.Byte.Offset;
}

// Bit 4 of byte 36 has a box for door-phone lines and one for the others; only the open one
// writes it, whatever a command did to the other.
TEST(ServicesAllPage, OnlyTheOpenBoxOfTheDoorPhoneBitWritesIt) {
    constexpr int permissions8 = TFVLSlAll::FlagBoxCount - 8 - 9; // byte 37 is last
    constexpr int doorPhoneBox = permissions8 + static_cast<int>(InternalLineFlag::DoorPhoneBox);
    constexpr int otherLineBox = permissions8 + static_cast<int>(InternalLineFlag::OtherLineBox);
    TFixture f(3);
    const std::size_t line = f.Data.InternalLineOrder[0];
    f.Store(Group::DoorPhone2Line, 1, static_cast<std::uint32_t>(line)); // door phone 2 of group 2
    f.Store(InternalLine::ServicePermissions8, line, 0x00);
    TFVLSlAll& page = f.Open();
    QCheckBox* door = page.Blocks()->Check(0, doorPhoneBox);
    QCheckBox* other = page.Blocks()->Check(0, otherLineBox);
    EXPECT_EQ(door->text(), QC(3984));
    EXPECT_TRUE(door->isEnabled());
    EXPECT_FALSE(other->isEnabled());

    other->setChecked(true);
    page.StoreInput();
    EXPECT_EQ(f.Stored(InternalLine::ServicePermissions8, line), 0x00u);
    door->setChecked(true);
    page.StoreInput();
    EXPECT_EQ(f.Stored(InternalLine::ServicePermissions8, line), 0x10u);

    page.Blocks()->ShowTab(1); // not a door phone
    EXPECT_FALSE(page.Blocks()->Check(0, doorPhoneBox)->isEnabled());
    EXPECT_TRUE(page.Blocks()->Check(0, otherLineBox)->isEnabled());
}

TEST(ServicesAllPage, NoLinesAndFiftySixLines) {
    {
        TFixture f(0);
        const auto before = Snapshot(f.Data);
        TFVLSlAll& page = f.Open();
        EXPECT_EQ(page.Blocks()->Count(), 0);
        EXPECT_FALSE(page.Blocks()->Tabs()->isVisible());
        for (const TCommand command : {TCommand::ClearAll, TCommand::SetAll, TCommand::Copy, TCommand::Paste})
            EXPECT_FALSE(page.Command(command)->isEnabled());
        page.RunCommand(TCommand::SetAll);
        page.Leave();
        EXPECT_EQ(Snapshot(f.Data), before);
    }
    TFixture f(56);
    TFVLSlAll& page = f.Open();
    ASSERT_EQ(page.Blocks()->TabCount(), 56);
    page.Blocks()->ShowTab(55);
    ASSERT_EQ(page.Blocks()->Count(), 1);
    EXPECT_EQ(page.Blocks()->LineRecord(0), f.Data.InternalLineOrder[55]);
    EXPECT_EQ(page.Blocks()->Header(0)->text(), "66");
    page.Blocks()->Number(0, TFVLSlAll::IdleTime)->setValue(99);
    page.Blocks()->ShowTab(0);
    EXPECT_EQ(f.Stored(InternalLine::IdleTime, f.Data.InternalLineOrder[55]), 99u);
}

TEST(ServicesAllPage, PrintsThroughTheGenericPrintoutWithItsCaption) {
    TFixture f(2);
    auto page = CreatePage(Topic::InternalLineServicesAll, {nullptr, &f.Data, &f.Host.Nls, {}, 0});
    page->Open();
    const std::optional<QString> printed = test::PrintedText(*page);
    if (!printed)
        GTEST_SKIP() << "pdftotext is missing";
    EXPECT_TRUE(printed->contains(QC(3940)));
    EXPECT_TRUE(printed->contains(QC(3950)));
    EXPECT_TRUE(printed->contains(QC(9771)));
}

} // namespace
} // namespace zelvo
