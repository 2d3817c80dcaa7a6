// The internal-line pages that are check matrices: classes of service (three bytes behind
// tabs, two coupled supervisor bits), dial-analysis masks (a byte written whole) and directly
// seized bundles. What every page does is the page batteries'; here is what these add.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTabBar>
#include <QTableWidget>
#include <functional>
#include <memory>

#include "PrintedText.h"
#include "TUiTestHost.h"
#include "config/TData.h"
#include "config/fields/InternalLineFields.h"
#include "editors/PageCatalogue.h"
#include "editors/PageTopics.h"
#include "editors/TCheckMatrix.h"
#include "editors/internal/LineLabels.h"
#include "editors/internal/TFVLMaskaArs.h"
#include "editors/internal/TFVLOpravneni.h"
#include "editors/internal/TFVLSmiSv.h"

namespace zelvo {
namespace {

// Lines numbered downwards from 99 by port, so that the display order runs against the ports:
// row k shows line count - 1 - k.
struct TLines {
    explicit TLines(int count, std::uint8_t level = Access::Supervisor) {
        Data.Table(TTableId::CapacityHeader)[2] = static_cast<std::uint8_t>(count);
        for (int line = 0; line < count; ++line)
            WriteText(Data, {InternalLineNumber::Number, static_cast<std::size_t>(line)}, std::to_string(99 - line));
        Data.SortInternalLines();
        Data.AccessLevel = level;
    }
    std::uint8_t& Byte(std::size_t line, std::size_t offset) {
        return Data.Record(TTableId::InternalLines, line)[offset];
    }

    test::TUiTestHost Host;
    TData Data{TImageVariant::Full, Host};
};

std::vector<std::uint8_t> Snapshot(const TData& data) {
    std::vector<std::uint8_t> all;
    for (const TTableRow& row : TableCatalogue)
        all.insert(all.end(), data.Table(row.Id).begin(), data.Table(row.Id).end());
    return all;
}

constexpr int Bit6 = TFVLOpravneni::SavingBit6;
constexpr int Bit7 = TFVLOpravneni::SavingBit7;

// Each edit of the classes page, on the row of line 0 (the last row), and the class bytes of
// line 0 it leaves (day, night, private); line 1 keeps its bytes throughout.
TEST(InternalLineClasses, TheSavingBitsAreCoupledAndEachTabEditsItsOwnByte) {
    struct TCase {
        const char* Name;
        int Tab;
        std::function<void(TCheckMatrix&, int row)> Edit;
        std::array<std::uint8_t, 3> Bytes;
    };
    const std::vector<TCase> cases = {
        {"ticking bit 7 ticks bit 6",
         0,
         [](TCheckMatrix& m, int row) { m.SetChecked(row, Bit7, true); },
         {0b1100'0001, 0b0000'0001, 0b0000'0010}},
        {"clearing bit 6 clears bit 7",
         1,
         [](TCheckMatrix& m, int row) {
             m.SetChecked(row, Bit7, true);
             m.SetChecked(row, Bit6, false);
         },
         {0b0000'0001, 0b0000'0001, 0b0000'0010}},
        {"clearing column 6 clears column 7",
         2,
         [](TCheckMatrix& m, int row) {
             m.Run(TMatrixCommand::SetRow, row, 0);
             m.Run(TMatrixCommand::ClearColumn, -1, Bit6);
         },
         {0b0000'0001, 0b0000'0001, 0b0011'1111}},
        {"setting column 7 sets column 6",
         1,
         [](TCheckMatrix& m, int) { m.Run(TMatrixCommand::SetColumn, -1, Bit7); },
         {0b0000'0001, 0b1100'0001, 0b0000'0010}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TLines lines(2);
        for (const std::size_t line : {0, 1}) {
            lines.Byte(line, 16) = 0b0000'0001;
            lines.Byte(line, 17) = 0b0000'0001;
            lines.Byte(line, 18) = 0b0000'0010;
        }
        TFVLOpravneni page(nullptr, lines.Data, lines.Host.Nls);
        page.Open();
        page.Tabs()->setCurrentIndex(c.Tab);
        c.Edit(page.Matrix(), 1);
        page.Leave();
        EXPECT_EQ(lines.Byte(0, 16), c.Bytes[0]);
        EXPECT_EQ(lines.Byte(0, 17), c.Bytes[1]);
        EXPECT_EQ(lines.Byte(0, 18), c.Bytes[2]);
        if (c.Tab == 2) { // the other line's bits 6 and 7 were clear already
            EXPECT_EQ(lines.Byte(1, 18), 0b0000'0010);
        }
        EXPECT_EQ(lines.Byte(1, 16), 0b0000'0001);
    }
}

TEST(InternalLineClasses, ATabChangeStoresTheShownByteAndShowsTheNext) {
    TLines lines(3);
    lines.Byte(2, 16) = 0b0000'0001; // line 2 is the first row
    lines.Byte(2, 17) = 0b0010'0000;
    TFVLOpravneni page(nullptr, lines.Data, lines.Host.Nls);
    page.Open();
    TCheckMatrix& matrix = page.Matrix();
    matrix.SetChecked(0, 3, true); // day, table D
    page.Tabs()->setCurrentIndex(1);
    EXPECT_EQ(lines.Byte(2, 16), 0b0000'1001) << "stored before the tab changed";
    EXPECT_TRUE(matrix.Checked(0, 5) && !matrix.Checked(0, 3) && !matrix.Checked(0, 0)) << "the night byte shown";
    matrix.Run(TMatrixCommand::ClearRow, 0, 0);
    page.Leave();
    EXPECT_EQ(lines.Byte(2, 17), 0);
    EXPECT_EQ(lines.Byte(2, 16), 0b0000'1001);
}

// At the user level the tables A..F are open and the saving bits are not, to the boxes and
// to the commands alike.
TEST(InternalLineClasses, TheUserChangesTheTablesButNotTheSavingBits) {
    TLines lines(2, Access::User);
    for (const std::size_t line : {0, 1})
        lines.Byte(line, 16) = 0b0100'0000;
    TFVLOpravneni page(nullptr, lines.Data, lines.Host.Nls);
    page.Open();
    TCheckMatrix& matrix = page.Matrix();
    for (int column = 0; column < 8; ++column) {
        const bool open = column < Bit6;
        EXPECT_EQ(matrix.ColumnEditable(column), open) << column;
        EXPECT_EQ(static_cast<bool>(matrix.View()->item(0, column)->flags() & Qt::ItemIsEnabled), open) << column;
    }
    matrix.Run(TMatrixCommand::SetAll, -1, -1);
    matrix.Run(TMatrixCommand::ClearColumn, -1, Bit6);
    matrix.Run(TMatrixCommand::ClearRow, 1, Bit6); // line 0: every table again cleared
    page.Leave();
    EXPECT_EQ(lines.Byte(1, 16), 0b0111'1111);
    EXPECT_EQ(lines.Byte(0, 16), 0b0100'0000);
}

// A row with one changed box writes its byte whole: the masks shown, the high bits 0; a row
// left alone keeps its byte even with its high bits set.
TEST(InternalLineMasks, AChangedRowWritesTheWholeByteWithItsHighBitsClear) {
    TLines lines(3);
    for (const std::size_t line : {0, 1, 2})
        lines.Byte(line, 19) = 0xFF;
    TFVLMaskaArs page(nullptr, lines.Data, lines.Host.Nls);
    page.Open();
    TCheckMatrix& matrix = page.Matrix();
    matrix.SetChecked(2, 0, false);                 // line 0: mask 1 off
    matrix.Run(TMatrixCommand::SetRow, 1, 0);       // line 1: nothing changes, every box was on
    matrix.Run(TMatrixCommand::ClearColumn, -1, 3); // every line: mask 4 off
    matrix.Run(TMatrixCommand::SetColumn, -1, 3);   // ... and on again: line 1 and 2 unchanged
    page.Leave();
    EXPECT_EQ(lines.Byte(0, 19), 0b0000'1110);
    EXPECT_EQ(lines.Byte(1, 19), 0xFF);
    EXPECT_EQ(lines.Byte(2, 19), 0xFF);
}

TEST(InternalLineBundles, RowAndColumnCommandsReachTheLinesInTheirOrder) {
    TLines lines(3, Access::User); // open to the user
    for (const std::size_t line : {0, 1, 2})
        lines.Byte(line, 20) = 0b1000'0001;
    TFVLSmiSv page(nullptr, lines.Data, lines.Host.Nls);
    page.Open();
    TCheckMatrix& matrix = page.Matrix();
    matrix.Run(TMatrixCommand::SetRow, 0, 4);      // line 2
    matrix.Run(TMatrixCommand::ClearColumn, 1, 7); // bundle 8 of every line
    matrix.Run(TMatrixCommand::SetColumn, 2, 2);   // bundle 3 of every line
    matrix.Run(TMatrixCommand::ClearRow, 2, 0);    // line 0
    page.Leave();
    EXPECT_EQ(lines.Byte(2, 20), 0b0111'1111);
    EXPECT_EQ(lines.Byte(1, 20), 0b0000'0101);
    EXPECT_EQ(lines.Byte(0, 20), 0);
}

// The three pages with no line and with the most lines: one row per line in the display
// order, each labelled by its line and named in its hint, and a command on the last row reaches
// the last line of the order.
TEST(InternalLineMatrixPages, NoLinesGiveNoRowsAndFiftySixGiveOneEach) {
    struct TPage {
        int Topic;
        std::size_t Offset;
    };
    for (const TPage& shape : {TPage{Topic::InternalLineClasses, 16}, TPage{Topic::InternalLineMasks, 19},
                               TPage{Topic::InternalLineBundles, 20}}) {
        for (const int count : {0, 56}) {
            SCOPED_TRACE("topic " + std::to_string(shape.Topic) + ", lines " + std::to_string(count));
            TLines lines(count);
            for (int line = 0; line < count; ++line)
                lines.Byte(static_cast<std::size_t>(line), shape.Offset) = 0;
            const auto before = Snapshot(lines.Data);
            auto page = CreatePage(shape.Topic, {nullptr, &lines.Data, &lines.Host.Nls, {}, 0});
            page->Open();
            TCheckMatrix* matrix = page->findChild<TCheckMatrix*>();
            ASSERT_NE(matrix, nullptr);
            ASSERT_EQ(matrix->View()->rowCount(), count);
            matrix->Run(TMatrixCommand::SetAll, -1, -1);
            matrix->Run(TMatrixCommand::ClearAll, -1, -1);
            if (count == 0) {
                page->Leave();
                EXPECT_EQ(Snapshot(lines.Data), before);
                continue;
            }
            EXPECT_EQ(matrix->View()->verticalHeaderItem(0)->text(), LineLabelText(lines.Data, 55));
            EXPECT_EQ(matrix->View()->verticalHeaderItem(55)->text(), "99");
            EXPECT_EQ(matrix->View()->verticalHeaderItem(55)->toolTip(), LineHint(lines.Data, 0));
            matrix->Run(TMatrixCommand::SetRow, 55, 0);
            page->Leave();
            EXPECT_EQ(lines.Byte(0, shape.Offset), shape.Topic == Topic::InternalLineMasks ? 0x0F : 0xFF);
            EXPECT_EQ(lines.Byte(1, shape.Offset), 0);
        }
    }
}

// The generic printout: the caption and the headings over the columns, and for the classes
// the tab shown, the line labels and a mark for every box.
TEST(InternalLineMatrixPages, EachPrintsItsCaptionAndTheClassesTheirTabLabelsAndMarks) {
    struct TPage {
        int Topic;
        QString Heading;
    };
    for (const auto& [topic, heading] :
         {TPage{Topic::InternalLineClasses, QString::fromUtf8("Šetřící automat")}, TPage{Topic::InternalLineMasks, "4"},
          TPage{Topic::InternalLineBundles, QString::fromUtf8("Přístupné svazky")}}) {
        SCOPED_TRACE(topic);
        TLines lines(2);
        lines.Byte(0, 17) = 0b0000'0100;
        lines.Byte(1, 17) = 0;
        auto page = CreatePage(topic, {nullptr, &lines.Data, &lines.Host.Nls, {}, 0});
        page->Open();
        auto* classes = dynamic_cast<TFVLOpravneni*>(page.get());
        if (classes)
            classes->Tabs()->setCurrentIndex(1);
        const std::optional<QString> printed = test::PrintedText(*page);
        if (!printed)
            GTEST_SKIP() << "pdftotext is not available";
        EXPECT_TRUE(printed->contains(page->Caption())) << printed->toStdString();
        EXPECT_TRUE(printed->contains(heading)) << printed->toStdString();
        if (!classes)
            continue;
        EXPECT_TRUE(printed->contains(page->Caption() + " / " + classes->Tabs()->tabText(1))) << printed->toStdString();
        const QStringList rows = printed->split('\n');
        // Night: line 1 ("98") has no table, line 0 ("99") table C.
        const auto row = [&](const QString& label) {
            for (const QString& text : rows)
                if (text.trimmed().startsWith(label + " "))
                    return text.simplified();
            return QString();
        };
        const QString none = QString::fromUtf8("[ ] ").repeated(8).trimmed();
        EXPECT_EQ(row("98"), "98 " + none) << printed->toStdString();
        EXPECT_EQ(row("99"), QString::fromUtf8("99 [ ] [ ] [×] [ ] [ ] [ ] [ ] [ ]")) << printed->toStdString();
    }
}

} // namespace
} // namespace zelvo
