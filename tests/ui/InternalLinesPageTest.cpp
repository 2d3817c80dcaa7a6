// The internal-lines page, its numbering dialog and the shared selectors of internal lines.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest/QTest>

#include "PrintedText.h"
#include "TUiTestHost.h"
#include "config/Symbols.h"
#include "config/TData.h"
#include "config/fields/InternalLineFields.h"
#include "config/fields/VirtualLineFields.h"
#include "editors/internal/LineLabels.h"
#include "editors/internal/TExternalLineBinding.h"
#include "editors/internal/TFVL.h"
#include "editors/internal/TMessageInp.h"
#include "editors/internal/TPartyBinding.h"
#include "widgets/TModals.h"

namespace zelvo {
namespace {

using test::QC;
using test::QT;

// The numbering dialog's title reads "<column> from line <label>".
constexpr int FromLineText = 9712;

using TColumn = TFVL::TColumn;
using TCommand = TFVL::TCommand;

// Concatenates every table of the catalogue, in catalogue order, into one byte vector, so
// comparing two snapshots compares every table the image holds. A page that should change nothing
// must leave the snapshot identical.
std::vector<std::uint8_t> Snapshot(const TData& data) {
    std::vector<std::uint8_t> all;
    for (const TTableRow& row : TableCatalogue)
        all.insert(all.end(), data.Table(row.Id).begin(), data.Table(row.Id).end());
    return all;
}

// A conflict mark counts only when both signs are present: the edit's font is bold and its text
// colour is plain red. Bold alone, or red alone, is not a mark.
bool Marked(const QLineEdit* edit) {
    return edit->font().bold() && edit->palette().color(QPalette::Text) == QColor(Qt::red);
}

// An image with a given number of lines, numbered 11, 12, ... in port order, and no service
// codes but those a test puts in.
struct TFixture {
    // Byte 2 of the capacity header holds the line count. The service-numbering table is zeroed so
    // that no service code collides with a number unless a test writes one. Line k gets number
    // 11+k and DDI 51+k. The access level is set last, after the sort.
    explicit TFixture(int lines, std::uint8_t level = Access::Supervisor) {
        Data.Table(TTableId::CapacityHeader)[2] = static_cast<std::uint8_t>(lines);
        std::ranges::fill(Data.Table(TTableId::ServiceNumbering), 0);
        for (int line = 0; line < lines; ++line) {
            SetNumber(line, std::to_string(11 + line));
            WriteText(Data, {InternalLineNumber::Ddi, static_cast<std::size_t>(line)}, std::to_string(51 + line));
        }
        Data.SortInternalLines();
        Data.AccessLevel = level;
    }
    void SetNumber(int line, const std::string& number) {
        WriteText(Data, {InternalLineNumber::Number, static_cast<std::size_t>(line)}, number);
    }
    // Each service occupies four bytes of the service-numbering table, so service 40 starts at
    // byte 160. The text is first turned into exactly four codes, which overwrite that slot whole.
    void SetServiceCode(int service, const std::string& code) {
        const auto codes = TextToCodes(code, 4);
        std::ranges::copy(codes, Data.Table(TTableId::ServiceNumbering).begin() + 4 * service);
    }
    std::string Stored(TField field, int line) const { return ReadText(Data, {field, static_cast<std::size_t>(line)}); }
    // Each call replaces the page held by the fixture, so a reference returned earlier dangles
    // after the next call. The size is applied before Open, and the page's fitting in the layout
    // tests starts from it.
    TFVL& Open(QSize size = {600, 400}) {
        Page = std::make_unique<TFVL>(nullptr, Data, Host.Nls);
        Page->resize(size);
        Page->Open();
        return *Page;
    }
    test::TUiTestHost Host;
    TData Data{TImageVariant::Full, Host};
    std::unique_ptr<TFVL> Page;
};

// Reads one column's shown texts row by row in display order. They are not read from the image, so
// the result reflects edits not yet stored.
QStringList Column(const TFVL& page, TColumn column) {
    QStringList texts;
    for (int row = 0; row < page.RowCount(); ++row)
        texts << page.Edit(column, row)->text();
    return texts;
}

TEST(InternalLinesPage, ShowsOneRowPerLineInPortOrder) {
    TFixture f(3);
    f.SetNumber(0, "30"); // port order, not number order
    f.Data.Record(TTableId::InternalLinePorts, 0)[2] = 0x00;
    f.Data.Record(TTableId::InternalLinePorts, 1)[2] = 0x01;
    f.Data.Record(TTableId::InternalLinePorts, 2)[2] = 0x10;
    WriteText(f.Data, {InternalLine::Name, 1}, "Kuchy\xF2ka");
    TFVL& page = f.Open();

    EXPECT_EQ(page.Caption(), QC(3000));
    QTableWidget* grid = page.Grid();
    ASSERT_EQ(page.RowCount(), 3);
    ASSERT_EQ(grid->rowCount(), 3);
    QStringList headings;
    for (int c = 0; c < grid->columnCount(); ++c)
        headings << grid->horizontalHeaderItem(c)->text();
    EXPECT_EQ(headings, (QStringList{QC(3006), QC(1411), QC(1302), QC(3002), QC(3003)}));
    EXPECT_EQ(Column(page, TColumn::Number), (QStringList{"30", "12", "13"}));
    EXPECT_EQ(Column(page, TColumn::Ddi), (QStringList{"51", "52", "53"}));
    // A line with no stored name shows this placeholder text rather than an empty edit.
    EXPECT_EQ(page.NameEdit(0)->text(), " Beze jmena");
    EXPECT_EQ(page.NameEdit(1)->text(), QString::fromUtf8("Kuchyňka"));
    const struct {
        QString Text;
        QColor Colour;
    } types[] = {{QT(1000), grid->palette().color(QPalette::Text)},
                 {QT(1018), QColor(0x00, 0x80, 0x00)},
                 {QT(1001), QColor(Qt::blue)}};
    for (int row = 0; row < 3; ++row) {
        // Column 0 shows the 1-based row position, and column 1 shows a type text and colour
        // chosen by the port byte written above.
        EXPECT_EQ(grid->item(row, 0)->text(), QString::number(row + 1));
        EXPECT_EQ(grid->item(row, 1)->text(), types[row].Text);
        const QBrush foreground = grid->item(row, 1)->foreground();
        // An item with no brush is taken as the grid's default text colour. That way the first
        // type passes whether the page leaves its foreground unset or sets it explicitly.
        EXPECT_EQ(foreground.style() == Qt::NoBrush ? grid->palette().color(QPalette::Text) : foreground.color(),
                  types[row].Colour)
            << row;
    }
}

TEST(InternalLinesPage, WithoutLinesItShowsNothingAndStoreStillRebuildsTheOrder) {
    TFixture f(0);
    // The order array is filled with 9 so that a rebuild is visible. With zero lines it must come
    // back all zeros. The snapshot still matches because the order array is not one of the
    // catalogue's tables.
    std::ranges::fill(f.Data.InternalLineOrder, 9);
    const auto before = Snapshot(f.Data);
    TFVL& page = f.Open();
    EXPECT_EQ(page.RowCount(), 0);
    EXPECT_EQ(page.Grid()->rowCount(), 0);
    page.Leave();
    EXPECT_EQ(Snapshot(f.Data), before);
    EXPECT_TRUE(std::ranges::all_of(f.Data.InternalLineOrder, [](std::uint8_t i) { return i == 0; }));
}

TEST(InternalLinesPage, MarksCollidingNumbersAsTheUserTypes) {
    TFixture f(4);
    f.SetServiceCode(40, "81");
    TFVL& page = f.Open();
    page.show();
    for (int row = 0; row < 4; ++row) {
        EXPECT_FALSE(Marked(page.Edit(TColumn::Number, row)));
        EXPECT_FALSE(Marked(page.Edit(TColumn::Ddi, row)));
    }

    QLineEdit* second = page.Edit(TColumn::Number, 1);
    second->clear();
    // Typed key by key, so marking is checked after real key input and not only after setText.
    QTest::keyClicks(second, "113");
    EXPECT_EQ(second->text(), "113");
    EXPECT_TRUE(Marked(page.Edit(TColumn::Number, 0))); // "11" begins "113"
    EXPECT_TRUE(Marked(second));
    EXPECT_FALSE(Marked(page.Edit(TColumn::Number, 2)));

    page.Edit(TColumn::Number, 2)->setText("8"); // a service code begins with it
    EXPECT_TRUE(Marked(page.Edit(TColumn::Number, 2)));

    // Emptied numbers collide with nothing, not even with each other.
    page.Edit(TColumn::Number, 0)->clear();
    page.Edit(TColumn::Number, 3)->clear();
    for (int row : {0, 1, 3})
        EXPECT_FALSE(Marked(page.Edit(TColumn::Number, row))) << row;

    page.Edit(TColumn::Ddi, 0)->setText("6");
    page.Edit(TColumn::Ddi, 1)->setText("67");
    EXPECT_TRUE(Marked(page.Edit(TColumn::Ddi, 0)));
    EXPECT_TRUE(Marked(page.Edit(TColumn::Ddi, 1)));
    // "8" is a prefix of the service code "81" but not of the other DDI "6". Both DDI marks clear,
    // because service codes are not compared with DDI suffixes.
    page.Edit(TColumn::Ddi, 1)->setText("8"); // the service code "81" does not count for DDI suffixes
    EXPECT_FALSE(Marked(page.Edit(TColumn::Ddi, 0)));
    EXPECT_FALSE(Marked(page.Edit(TColumn::Ddi, 1)));
    // The marks are shown, never enforced.
    page.Edit(TColumn::Number, 1)->setText("8");
    // Rows 1 and 2 now both hold "8" and both are marked, yet Leave stores both. Marking never
    // blocks storing.
    page.Leave();
    EXPECT_EQ(f.Stored(InternalLineNumber::Number, 1), "8");
    EXPECT_EQ(f.Stored(InternalLineNumber::Number, 2), "8");
}

// With one line there is no other number to collide with, so only the service code can cause the
// mark. Open alone must apply it.
TEST(InternalLinesPage, ASingleLineCollidingWithAServiceCodeIsMarkedFromTheStart) {
    TFixture f(1);
    f.SetNumber(0, "8");
    f.SetServiceCode(7, "81");
    TFVL& page = f.Open();
    EXPECT_TRUE(Marked(page.Edit(TColumn::Number, 0)));
    page.Edit(TColumn::Number, 0)->setText("9");
    EXPECT_FALSE(Marked(page.Edit(TColumn::Number, 0)));
}

TEST(InternalLinesPage, ALockedEditShowsNoConflictColour) {
    TFixture f(2, Access::User);
    f.SetNumber(1, "11"); // the number of the first line as well
    TFVL& page = f.Open();
    // A fresh line edit supplies the style's disabled text colour. The locked edits must show
    // exactly that colour and not red, even though both lines hold "11".
    const QColor disabledText = QLineEdit().palette().color(QPalette::Disabled, QPalette::Text);
    for (int row = 0; row < 2; ++row) {
        const QLineEdit* edit = page.Edit(TColumn::Number, row);
        ASSERT_FALSE(edit->isEnabled());
        EXPECT_EQ(edit->palette().color(QPalette::Text), disabledText) << row;
    }
    // The supervisor, who can correct them, sees them red.
    f.Data.AccessLevel = Access::Supervisor;
    // Reload re-reads the access level, enables the edits, and re-evaluates the marks for the
    // supervisor.
    page.Reload();
    EXPECT_TRUE(Marked(page.Edit(TColumn::Number, 0)));
    EXPECT_TRUE(Marked(page.Edit(TColumn::Number, 1)));
}

// Tab pressed from the widget that has the focus, `times` times; the widgets reached.
std::vector<QWidget*> TabThrough(int times, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Each step sends Tab to whichever widget has the focus at that moment, then records where the
    // focus moved. The list shows the traversal order.
    std::vector<QWidget*> reached;
    for (int i = 0; i < times; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        reached.push_back(QApplication::focusWidget());
    }
    return reached;
}

TEST(InternalLinesPage, TabRunsThroughNumberDdiAndNameRowByRow) {
    TFixture f(3);
    TFVL& page = f.Open();
    page.show();
    // Focus is reported only for an active window, so the test waits for activation before setting
    // focus. Otherwise every recorded widget would be null.
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    page.Edit(TColumn::Number, 0)->setFocus();
    // The forward order runs number, DDI, name within a row, then continues to the next row's
    // number. Shift+Tab walks the same chain backwards.
    const std::vector<QWidget*> forward = {page.Edit(TColumn::Ddi, 0), page.NameEdit(0), page.Edit(TColumn::Number, 1),
                                           page.Edit(TColumn::Ddi, 1), page.NameEdit(1), page.Edit(TColumn::Number, 2)};
    EXPECT_EQ(TabThrough(6), forward);
    const std::vector<QWidget*> back = {page.NameEdit(1), page.Edit(TColumn::Ddi, 1), page.Edit(TColumn::Number, 1),
                                        page.NameEdit(0), page.Edit(TColumn::Ddi, 0), page.Edit(TColumn::Number, 0)};
    EXPECT_EQ(TabThrough(6, Qt::ShiftModifier), back);

    // For the user, whose numbers are locked, Tab runs from name to name.
    f.Data.AccessLevel = Access::User;
    // At user level the numbers and DDI edits are disabled and drop out of the chain, so Tab moves
    // from name to name.
    page.Reload();
    page.NameEdit(0)->setFocus();
    EXPECT_EQ(TabThrough(2), (std::vector<QWidget*>{page.NameEdit(1), page.NameEdit(2)}));
}

TEST(InternalLinesPage, PopupCommandsActOnEveryRow) {
    struct TCase {
        TCommand Command;
        QStringList Numbers;
        QStringList Ddi;
    };
    // NumbersToDdi copies the numbers over the DDI column, so both columns end as 11, 12, 13.
    // DdiToNumbers does the reverse with 51, 52, 53. Each clear command empties only its own
    // column.
    const TCase cases[] = {
        {TCommand::NumbersToDdi, {"11", "12", "13"}, {"11", "12", "13"}},
        {TCommand::DdiToNumbers, {"51", "52", "53"}, {"51", "52", "53"}},
        {TCommand::ClearNumbers, {"", "", ""}, {"51", "52", "53"}},
        {TCommand::ClearDdi, {"11", "12", "13"}, {"", "", ""}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Command));
        TFixture f(3);
        TFVL& page = f.Open();
        // Prepared over no edit. The whole-column commands must still be enabled, because they act
        // on every row and not on the edit under the cursor.
        page.PreparePopup(nullptr);
        ASSERT_TRUE(page.Command(c.Command)->isEnabled());
        page.Command(c.Command)->trigger();
        EXPECT_EQ(Column(page, TColumn::Number), c.Numbers);
        EXPECT_EQ(Column(page, TColumn::Ddi), c.Ddi);
        // Leave stores the shown columns, and the stored fields must then match line by line.
        page.Leave();
        for (int line = 0; line < 3; ++line) {
            EXPECT_EQ(QString::fromStdString(f.Stored(InternalLineNumber::Number, line)), c.Numbers[line]);
            EXPECT_EQ(QString::fromStdString(f.Stored(InternalLineNumber::Ddi, line)), c.Ddi[line]);
        }
    }
}

TEST(InternalLinesPage, AClearedNumberSortsLastAndIsLabelledByItsPort) {
    TFixture f(4);
    TFVL& page = f.Open();
    page.Edit(TColumn::Number, 1)->clear();
    page.Edit(TColumn::Number, 3)->setText("100");
    page.Leave();
    EXPECT_EQ((std::vector<int>(f.Data.InternalLineOrder.begin(), f.Data.InternalLineOrder.begin() + 4)),
              (std::vector<int>{3, 0, 2, 1}));
    // A line without a number is labelled "P" plus its 1-based port, so record 1 becomes "P2". Its
    // hint is the same placeholder as an unnamed line's.
    EXPECT_EQ(LineLabelText(f.Data, 1), "P2");
    EXPECT_EQ(LineLabelText(f.Data, 3), "100");
    EXPECT_EQ(LineHint(f.Data, 1), " Beze jmena");
}

TEST(InternalLinesPage, NamesAreCutToFourteenBytesAndZeroPadded) {
    TFixture f(2);
    TFVL& page = f.Open();
    page.NameEdit(0)->setText("Zasedaci mistnost 2.");
    page.NameEdit(1)->setText(QString::fromUtf8("Šéf"));
    page.Leave();
    // The name occupies record bytes 2 to 15. Longer text is cut at 14 bytes, and shorter text is
    // followed by zero bytes up to 14.
    const auto first = f.Data.Record(TTableId::InternalLines, 0).subspan(2, 14);
    EXPECT_EQ(std::string(first.begin(), first.end()), "Zasedaci mistn");
    const auto second = f.Data.Record(TTableId::InternalLines, 1).subspan(2, 14);
    EXPECT_EQ(std::string(second.begin(), second.end()), std::string("\x8A\xE9\x66", 3) + std::string(11, '\0'));
    // What the code page cannot hold cannot be typed.
    QString text = QString::fromUtf8("Año");
    int position = 0;
    // The validator rejects any character the image's code page cannot encode. Text that the code
    // page does hold is accepted.
    EXPECT_EQ(page.NameEdit(0)->validator()->validate(text, position), QValidator::Invalid);
    text = QString::fromUtf8("Čížek");
    EXPECT_EQ(page.NameEdit(0)->validator()->validate(text, position), QValidator::Acceptable);
}

TEST(InternalLinesPage, AtUserLevelOnlyTheNamesCanBeChanged) {
    TFixture f(3, Access::User);
    TFVL& page = f.Open();
    for (int row = 0; row < 3; ++row) {
        EXPECT_FALSE(page.Edit(TColumn::Number, row)->isEnabled());
        EXPECT_FALSE(page.Edit(TColumn::Ddi, row)->isEnabled());
        EXPECT_TRUE(page.NameEdit(row)->isEnabled());
    }
    // The commands would change numbers behind the locked edits.
    page.PreparePopup(nullptr);
    // Every popup action must be disabled at user level. Triggering ClearNumbers directly must
    // still change nothing, so the command checks the level itself and not only the menu.
    for (QAction* action : page.Popup()->actions())
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    page.Command(TCommand::ClearNumbers)->trigger();
    EXPECT_EQ(Column(page, TColumn::Number), (QStringList{"11", "12", "13"}));
    page.NameEdit(2)->setText("Sklad");
    page.Leave();
    EXPECT_EQ(f.Stored(InternalLine::Name, 2), "Sklad");
    EXPECT_EQ(f.Stored(InternalLineNumber::Number, 0), "11");

    // The supervisor gets every edit back.
    f.Data.AccessLevel = Access::Supervisor;
    page.Reload();
    EXPECT_TRUE(page.Edit(TColumn::Number, 0)->isEnabled());
    EXPECT_TRUE(page.Edit(TColumn::Ddi, 2)->isEnabled());
}

TEST(InternalLinesPage, FromAValueIsOfferedOnlyOverANumberOrDdiEdit) {
    TFixture f(2);
    TFVL& page = f.Open();
    page.PreparePopup(nullptr);
    // FromValue is enabled only when the popup was prepared over a number or DDI edit. Over
    // nothing or over a name edit it stays disabled, while NumbersToDdi does not depend on the
    // edit.
    EXPECT_FALSE(page.Command(TCommand::FromValue)->isEnabled());
    EXPECT_TRUE(page.Command(TCommand::NumbersToDdi)->isEnabled());
    page.PreparePopup(page.NameEdit(0));
    EXPECT_FALSE(page.Command(TCommand::FromValue)->isEnabled());
    page.PreparePopup(page.Edit(TColumn::Ddi, 1));
    EXPECT_TRUE(page.Command(TCommand::FromValue)->isEnabled());
}

TEST(InternalLinesPage, FromAValueOnTheLastRowWithSkipPassesOverThirty) {
    TFixture f(6);
    TFVL& page = f.Open();
    // With row 5's number cleared, the dialog title names the starting row by its port label,
    // "P6".
    page.Edit(TColumn::Number, 5)->clear(); // the title names the row by its port now
    // The answer runs when the modal dialog opens. On the last of six rows, the to-port spin box
    // is fixed at 6 and the count at 1.
    TModals::Answer<TMessageInp>([](TMessageInp& dialog) {
        EXPECT_TRUE(dialog.windowTitle().endsWith(QT(FromLineText) + " P6")) << dialog.windowTitle().toStdString();
        EXPECT_EQ(dialog.StartEdit()->text(), "10");
        EXPECT_EQ(dialog.ToPortEdit()->minimum(), 6);
        EXPECT_EQ(dialog.ToPortEdit()->maximum(), 6);
        EXPECT_EQ(dialog.PortCountEdit()->value(), 1);
        EXPECT_FALSE(dialog.SkipBox()->isChecked());
        dialog.StartEdit()->setText("30");
        dialog.SkipBox()->setChecked(true);
        dialog.OkButton()->click();
    });
    page.PreparePopup(page.Edit(TColumn::Number, 5));
    page.Command(TCommand::FromValue)->trigger();
    // A start of 30 with skip set writes 31, so the skip passes over the value 30. Only row 5
    // changes, and the DDI column is untouched.
    EXPECT_EQ(Column(page, TColumn::Number), (QStringList{"11", "12", "13", "14", "15", "31"}));
    EXPECT_EQ(Column(page, TColumn::Ddi), (QStringList{"51", "52", "53", "54", "55", "56"}));
}

TEST(InternalLinesPage, NumberingARunOfDdiSuffixesWithTheCoupledControls) {
    TFixture f(8);
    TFVL& page = f.Open();
    TModals::Answer<TMessageInp>([](TMessageInp& dialog) {
        EXPECT_TRUE(dialog.windowTitle().endsWith(QString::fromUtf8(" — ") + QC(3002) + " " + QT(FromLineText) + " 13"))
            << dialog.windowTitle().toStdString();
        // From row 3 (index 2): up to port 8, or 6 ports.
        EXPECT_EQ(dialog.ToPortEdit()->value(), 8);
        // From row index 2 the run reaches port 8 by default, which covers ports 3 to 8, so the
        // count is 6 and cannot exceed 6.
        EXPECT_EQ(dialog.PortCountEdit()->value(), 6);
        EXPECT_EQ(dialog.PortCountEdit()->maximum(), 6);
        // The two controls are coupled. To-port 4 means ports 3 to 4, which is a count of 2. A
        // count of 5 means ports 3 to 7, so to-port becomes 7.
        dialog.ToPortEdit()->setValue(4);
        EXPECT_EQ(dialog.PortCountEdit()->value(), 2);
        dialog.PortCountEdit()->setValue(5);
        EXPECT_EQ(dialog.ToPortEdit()->value(), 7);
        dialog.StartEdit()->setText("18");
        dialog.SkipBox()->setChecked(true);
        dialog.OkButton()->click();
    });
    page.PreparePopup(page.Edit(TColumn::Ddi, 2));
    page.Command(TCommand::FromValue)->trigger();
    // Start 18 over ports 3 to 7 with skip gives 18, 19, 21, 22, 23, passing over 20 as 30 was
    // passed over above. Row 7 keeps 58 and the numbers are untouched.
    EXPECT_EQ(Column(page, TColumn::Ddi), (QStringList{"51", "52", "18", "19", "21", "22", "23", "58"}));
    EXPECT_EQ(Column(page, TColumn::Number), (QStringList{"11", "12", "13", "14", "15", "16", "17", "18"}));

    // With a prefix, without the skip.
    TModals::Answer<TMessageInp>([](TMessageInp& dialog) {
        EXPECT_TRUE(dialog.windowTitle().endsWith(QString::fromUtf8(" — ") + QC(1302) + " " + QT(FromLineText) + " 11"))
            << dialog.windowTitle().toStdString();
        dialog.StartEdit()->setText("9");
        dialog.PrefixEdit()->setText("2");
        dialog.PortCountEdit()->setValue(2);
        dialog.OkButton()->click();
    });
    page.PreparePopup(page.Edit(TColumn::Number, 0));
    page.Command(TCommand::FromValue)->trigger();
    // The prefix "2" is put before each value, so values 9 and 10 become "29" and "210". Row 2,
    // outside the count of 2, keeps "13".
    EXPECT_EQ(Column(page, TColumn::Number).mid(0, 3), (QStringList{"29", "210", "13"}));
}

TEST(InternalLinesPage, TheNumberingDialogIsWideEnoughForItsTitle) {
    TFixture f(2);
    // Text 1302 is the number column's heading. Lengthening it lengthens the dialog title, which
    // the dialog's width must then follow.
    f.Host.Nls.SetCommonText(1302, "A column heading far longer than the few controls of the dialog below it");
    TFVL& page = f.Open();
    int needed = 0;
    int shown = 0;
    TModals::Answer<TMessageInp>([&](TMessageInp& dialog) {
        needed = dialog.fontMetrics().horizontalAdvance(dialog.windowTitle());
        dialog.show();
        shown = dialog.width();
        dialog.CancelButton()->click();
    });
    page.PreparePopup(page.Edit(TColumn::Number, 1));
    page.Command(TCommand::FromValue)->trigger();
    // The first check proves the title really exceeds 400 pixels, so the width check below tests
    // something.
    EXPECT_GT(needed, 400);
    EXPECT_GE(shown, needed);
}

TEST(InternalLinesPage, ARunTooLongForTheFieldIsRefusedAndChangesNothing) {
    TFixture f(4);
    TFVL& page = f.Open();
    bool refusedWhileOpen = false;
    TModals::Answer<TMessageInp>([&](TMessageInp& dialog) {
        // Over four rows the values run 9998, 9999, 10000, 10001. Cut to the four-character field,
        // the last two would both be "1000", so the run is refused.
        dialog.StartEdit()->setText("9998"); // 9998, 9999, 10000, 10001: cut to four they repeat
        dialog.OkButton()->click();
        refusedWhileOpen = dialog.result() != QDialog::Accepted && TModals::Messages().size() == 1;
        dialog.CancelButton()->click();
    });
    page.PreparePopup(page.Edit(TColumn::Number, 0));
    page.Command(TCommand::FromValue)->trigger();
    EXPECT_TRUE(refusedWhileOpen);
    ASSERT_EQ(TModals::Messages().size(), 1u);
    EXPECT_EQ(TModals::Messages()[0].Caption, QT(2011));
    EXPECT_EQ(TModals::Messages()[0].Text, QT(6606));
    EXPECT_EQ(Column(page, TColumn::Number), (QStringList{"11", "12", "13", "14"}));

    // A start that is no value keeps the dialog open, a letter cannot be typed into it, and a
    // prefix that makes the numbers too long even when the value alone would fit is refused.
    for (const auto& answer : {std::pair{"1a", ""}, std::pair{"", ""}, std::pair{"99", "123"}}) {
        // "1a" and an empty start are no value, so the dialog stays open. "99" with prefix "123"
        // gives "12399", five characters, which is refused even though "99" alone fits.
        const QString start = answer.first;
        const QString prefix = answer.second;
        bool keptOpen = false;
        TModals::Answer<TMessageInp>([start, prefix, &keptOpen](TMessageInp& dialog) {
            dialog.StartEdit()->setText(start);
            dialog.PrefixEdit()->setText(prefix);
            dialog.OkButton()->click();
            keptOpen = dialog.result() != QDialog::Accepted;
            if (keptOpen)
                dialog.CancelButton()->click();
        });
        page.PreparePopup(page.Edit(TColumn::Number, 2));
        page.Command(TCommand::FromValue)->trigger();
        EXPECT_EQ(Column(page, TColumn::Number), (QStringList{"11", "12", "13", "14"})) << start.toStdString();
        EXPECT_TRUE(keptOpen) << start.toStdString();
    }
    TModals::Answer<TMessageInp>([](TMessageInp& dialog) {
        dialog.StartEdit()->clear();
        // Typed key by key, the minus and the letter are rejected at input, so only the digits
        // "12" remain.
        QTest::keyClicks(dialog.StartEdit(), "-1a2");
        EXPECT_EQ(dialog.StartEdit()->text(), "12");
        dialog.CancelButton()->click();
    });
    page.PreparePopup(page.Edit(TColumn::Number, 2));
    page.Command(TCommand::FromValue)->trigger();
    page.Leave();
    EXPECT_EQ(f.Stored(InternalLineNumber::Number, 3), "14");
}

TEST(InternalLinesPage, PrintsEveryRowWithTheHeadings) {
    TFixture f(40);
    f.SetNumber(39, "777");
    WriteText(f.Data, {InternalLine::Name, 39}, "Vratnice");
    TFVL& page = f.Open();
    page.NameEdit(0)->setText("Reditel");
    const std::optional<QString> printed = test::PrintedText(page);
    // The name typed into row 0 is already stored after printing, without Leave.
    EXPECT_EQ(f.Stored(InternalLine::Name, 0), "Reditel"); // printing stores first
    if (!printed)
        GTEST_SKIP() << "pdftotext is not available";
    const QString& text = *printed;
    EXPECT_TRUE(text.contains(QC(3000)));
    EXPECT_TRUE(text.contains(QC(1302)));
    EXPECT_TRUE(text.contains("Reditel"));
    // The last row lies far below what the page shows: it prints all the same.
    EXPECT_TRUE(text.contains(QRegularExpression("40\\s+\\S+\\s+777\\s+90\\s+Vratnice"))) << text.toStdString();
}

TEST(InternalLinesPage, TheGridFitsThePageAndScrollsWhenTheLinesDoNot) {
    TFixture few(3);
    TFVL& small = few.Open();
    small.show();
    QApplication::processEvents();
    QTableWidget* grid = small.Grid();
    // Three rows fit the 600×400 page, so the grid shows no vertical scroll bar and the third row
    // ends inside the viewport.
    EXPECT_EQ(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_LE(grid->rowViewportPosition(2) + grid->rowHeight(2), grid->viewport()->height());

    TFixture many(40);
    TFVL& large = many.Open();
    // Forty rows do not fit 400 pixels, so the scroll bar is forced on. The grid still ends within
    // the page.
    EXPECT_EQ(large.Grid()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_LE(large.Grid()->geometry().bottom(), large.height());
    // A page made taller shows every row.
    large.show();
    large.resize(600, 2000);
    QApplication::processEvents();
    EXPECT_EQ(large.Grid()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_LE(large.Grid()->rowViewportPosition(39) + large.Grid()->rowHeight(39), large.Grid()->viewport()->height());
    // Fitting again and again neither creeps nor sticks: a narrow page gets a narrow grid.
    const int tall = large.Grid()->width();
    // Alternating short and tall sizes twice must return to the same grid width. Each fit is
    // computed from the current size, not from the previous fit.
    for (const QSize size : {QSize(600, 300), QSize(600, 2000), QSize(600, 300), QSize(600, 2000)}) {
        large.resize(size);
        QApplication::processEvents();
    }
    EXPECT_EQ(large.Grid()->width(), tall);
    // At 200 pixels wide the grid must shrink to fit inside the page, with a horizontal scroll bar
    // forced on.
    large.resize(200, 300);
    QApplication::processEvents();
    EXPECT_LE(large.Grid()->geometry().right(), large.width());
    EXPECT_EQ(large.Grid()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST(InternalLinesPage, CzechTextsAreTheFormsOwn) {
    test::TUiTestHost host;
    // Loads the real Czech text files from the source tree's "lang" directory instead of the test
    // host's texts.
    TNLS czech(std::filesystem::path(ZELVO_SOURCE_DIR) / "lang", "Cz");
    czech.LoadTexts();
    TData data(TImageVariant::Full, host);
    data.Table(TTableId::CapacityHeader)[2] = 1;
    data.AccessLevel = Access::Supervisor;
    TFVL page(nullptr, data, czech);
    page.Open();
    EXPECT_EQ(page.Caption(), QString::fromUtf8("Vnitřní linky"));
    EXPECT_EQ(page.Grid()->horizontalHeaderItem(2)->text(), QString::fromUtf8("Číslo"));
    EXPECT_EQ(page.Grid()->item(0, 1)->text(), QString::fromUtf8("Analogová"));
    EXPECT_EQ(page.Command(TCommand::NumbersToDdi)->text(), QString::fromUtf8("Čísla do provoleb"));
    TNumberingRequest request;
    request.LineCount = 1;
    request.LastPort = 1;
    TMessageInp dialog(&page, czech, request);
    // Without a column heading or first line, the title is the plain dialog title. With both set,
    // it gains " — ", the heading, "od linky" and the line, as asserted at 805.
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Číslování od hodnoty"));
    EXPECT_EQ(dialog.SkipBox()->text(), QString::fromUtf8("Vynechat skupiny"));
    EXPECT_EQ(dialog.CancelButton()->text(), QString::fromUtf8("Zrušit"));
    request.ColumnHeading = QString::fromUtf8("Číslo");
    request.FirstLine = "27";
    TMessageInp titled(&page, czech, request);
    EXPECT_EQ(titled.windowTitle(), QString::fromUtf8("Číslování od hodnoty — Číslo od linky 27"));
}

TEST(PartySelector, FillsFromTheImageAndKeepsAnUnknownCode) {
    test::TUiTestHost host;
    TData data(TImageVariant::Full, host);
    data.Table(TTableId::CapacityHeader)[2] = 3;
    WriteText(data, {InternalLineNumber::Number, 0}, "30");
    WriteText(data, {InternalLineNumber::Number, 1}, "");
    WriteText(data, {InternalLine::Name, 0}, "Sklad");
    data.SortInternalLines();
    const TFieldRef field{InternalLine::SelectiveParty1, 2};
    data.Record(TTableId::InternalLines, 2)[42] = 100; // no target has this code

    QComboBox box;
    TPartyBinding binding(&box, field, data, host.Nls);
    binding.Load(data);
    // One "-" item, one item per line, then further groups whose sizes the sum spells out: 23
    // items in all.
    ASSERT_EQ(box.count(), 1 + 3 + 1 + 1 + 8 + 8 + 1);
    EXPECT_EQ(box.itemText(0), "-");
    EXPECT_EQ(box.itemText(1), "13"); // number order: "13" before "30", the port label last
    EXPECT_EQ(box.itemText(2), "30");
    EXPECT_EQ(box.itemData(2, Qt::ToolTipRole).toString(), "Sklad");
    EXPECT_EQ(box.itemText(3), "P2");
    EXPECT_EQ(box.itemText(6), QT(505) + "1");
    // An unknown code selects nothing, and Store with no selection writes the stored code 100 back
    // unchanged.
    EXPECT_EQ(box.currentIndex(), -1);
    binding.Store(data);
    EXPECT_EQ(ReadNumber(data, field), 100u);

    box.setCurrentIndex(3);
    binding.Store(data);
    EXPECT_EQ(ReadNumber(data, field), 1u);
    box.setCurrentIndex(box.count() - 1);
    binding.Store(data);
    EXPECT_EQ(ReadNumber(data, field), 232u);

    // A number changed on another page shows on the next load; the choice follows its code.
    WriteText(data, {InternalLineNumber::Number, 1}, "20");
    data.SortInternalLines();
    WriteNumber(data, field, 1);
    binding.Load(data);
    EXPECT_EQ(box.currentText(), "20");
}

TEST(ExternalLineSelector, FollowsTheCapacitiesAndKeepsAnUnknownCode) {
    test::TUiTestHost host;
    TData data(TImageVariant::Full, host);
    auto header = data.Table(TTableId::CapacityHeader);
    // Header bytes 4 to 6 set the external capacities, which yield four items here. The items are
    // rebuilt from these bytes on every load.
    header[4] = 1;
    header[5] = 0;
    header[6] = 2;
    const TFieldRef field{InternalLine::PriorityTrunk, 0};
    WriteNumber(data, field, 0x85); // an analog line the exchange does not have
    QComboBox box;
    TExternalLineBinding binding(&box, field, data, host.Nls);
    binding.Load(data);
    ASSERT_EQ(box.count(), 4);
    EXPECT_EQ(box.itemText(0), QT(508) + "1");
    EXPECT_EQ(box.itemText(2), QT(512) + "1L1");
    EXPECT_EQ(box.itemText(3), "----");
    EXPECT_EQ(box.currentIndex(), -1);
    // Code 0x85 matches no item, so nothing is selected and Store keeps 0x85 until the user picks
    // an item.
    binding.Store(data);
    EXPECT_EQ(ReadNumber(data, field), 0x85u) << "kept until the selection moves";
    // Item 2 stores 0xE1. After byte 5 changes, the next load has five items and still selects
    // 0xE1's item by its code.
    box.setCurrentIndex(2);
    binding.Store(data);
    EXPECT_EQ(ReadNumber(data, field), 0xE1u);
    header[5] = 0x10; // a GSM module arrives: it shows on the next load
    binding.Load(data);
    EXPECT_EQ(box.count(), 5);
    EXPECT_EQ(box.currentText(), QT(512) + "1L1");
}

TEST(VirtualLineBlocks, AllPortsInVirtualLineOrderLabelledByNumberOrPort) {
    TData data(TImageVariant::Full);
    WriteText(data, {VirtualPortNumber::Number, 4}, "600");
    WriteText(data, {VirtualPortNumber::Number, 9}, "510");
    data.SortVirtualPorts();
    const std::vector<TBlockLine> lines = VirtualLineBlocks(data);
    // All 199 virtual ports are listed. The numbered ones come first in number order, "510"
    // (record 9) before "600" (record 4), then the rest in port order.
    ASSERT_EQ(lines.size(), 199u);
    EXPECT_EQ(lines[0].Record, 9u);
    EXPECT_EQ(lines[0].Label, "510");
    EXPECT_EQ(lines[1].Label, "600");
    // An unnumbered port is labelled "V" plus its 1-based index, so record 0 is "V1" and the last
    // is "V199".
    EXPECT_EQ(lines[2].Record, 0u);
    EXPECT_EQ(lines[2].Label, "V1");
    EXPECT_EQ(lines.back().Label, "V199");
}

} // namespace
} // namespace zelvo
