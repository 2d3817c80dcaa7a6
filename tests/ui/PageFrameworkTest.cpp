// The editor page base: bindings, the access level, grid fitting and the generic printout.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "PrintedText.h"
#include "TUiTestHost.h"
#include "config/TData.h"
#include "editors/Bindings.h"
#include "editors/FitGrid.h"
#include "editors/TCheckMatrix.h"
#include "editors/TDForm.h"
#include "editors/TLineBlocks.h"
#include "text/TNLS.h"

namespace zelvo {
namespace {

// A page with one binding of every kind on the global settings.
class TSamplePage : public TDForm {
public:
    // Builds five controls and binds four of them. The grid stays unbound, so the access level
    // only changes its edit triggers.
    TSamplePage(TData& image, TNLS& texts) : TDForm(nullptr, image, texts) {
        setWindowTitle("Sample page");
        auto* layout = new QVBoxLayout(this);
        Number = new QSpinBox(this);
        Check = new QCheckBox("Bit two", this);
        Selector = new QComboBox(this);
        Digits = new QLineEdit(this);
        Grid = new QTableWidget(2, 2, this);
        Grid->setItem(1, 1, new QTableWidgetItem("cell text"));
        for (QWidget* w : std::initializer_list<QWidget*>{Number, Check, Selector, Digits, Grid})
            layout->addWidget(w);
        // The spin box shows the byte times the step of 10, so 0xFF shows as 2550 and 120 stores
        // 12. The 200 appears in the hint as ":200".
        Bind<TNumberBinding>(Number, TFieldRef{TField::Byte(TTableId::GlobalSettings, 9)},
                             TNumberBinding::TRange{0, 2550, 10, 200, 0});
        Bind<TCheckBinding>(Check, TFieldRef{TField::Bit(TTableId::GlobalSettings, 11, 0x04)});
        // Only codes 10 and 20 are offered; the test shows that another code leaves the selector
        // empty and an empty selector stores 255.
        Bind<TSelectorBinding>(Selector, TFieldRef{TField::Byte(TTableId::GlobalSettings, 12)},
                               std::vector<TSelectorBinding::TEntry>{{"ten", 10}, {"twenty", 20}});
        // Five bytes of the emergency numbers table from offset 0; the test stores "0*1" as 10,
        // 11, 1 and zero fill.
        Bind<TTextBinding>(Digits, TFieldRef{TField::Symbols(TTableId::EmergencyNumbers, 0, 5)});
    }
    QSpinBox* Number;
    QCheckBox* Check;
    QComboBox* Selector;
    QLineEdit* Digits;
    QTableWidget* Grid;
};

// Concatenates every catalogued table in catalogue order, so comparing two snapshots shows any
// changed byte anywhere in the image.
std::vector<std::uint8_t> Snapshot(const TData& data) {
    std::vector<std::uint8_t> all;
    for (const TTableRow& row : TableCatalogue) {
        const auto table = data.Table(row.Id);
        all.insert(all.end(), table.begin(), table.end());
    }
    return all;
}

TEST(PageFramework, StoringWithoutAnEditLeavesEveryByte) {
    test::TUiTestHost host;
    TData data(TImageVariant::Full, host);
    data.AccessLevel = Access::Supervisor;
    auto global = data.Table(TTableId::GlobalSettings);
    // 0xFF times the step of 10 gives 2550, exactly the top of the range, so showing it loses
    // nothing.
    global[9] = 0xFF; // 2550: beyond nothing, but a step of 10 shows it lossy-free
    global[12] = 77;  // a code the selector does not offer
    const auto before = Snapshot(data);
    TSamplePage page(data, host.Nls);
    page.Open();
    EXPECT_EQ(page.Number->value(), 2550);
    EXPECT_EQ(page.Selector->currentIndex(), -1); // unknown code: empty
    // Leaving without an edit must write nothing, so the unknown code 77 survives instead of being
    // stored back as 255.
    page.Leave();
    EXPECT_EQ(Snapshot(data), before);

    // Edits reach their bytes and only theirs.
    page.Number->setValue(120);
    page.Check->setChecked(!page.Check->isChecked());
    page.Selector->setCurrentIndex(1);
    page.Digits->setText("0*1");
    page.StoreInput();
    // 120 shown divided by the step of 10 gives the byte 12.
    EXPECT_EQ(global[9], 12);
    EXPECT_EQ(global[11] & 0x04, 0x04);
    EXPECT_EQ(global[12], 20);
    // Only the five bytes the text binding covers are compared: '0' became 10, '*' became 11, '1'
    // became 1, and the rest are zero.
    EXPECT_EQ(std::vector<std::uint8_t>(data.Table(TTableId::EmergencyNumbers).begin(),
                                        data.Table(TTableId::EmergencyNumbers).begin() + 5),
              (std::vector<std::uint8_t>{10, 11, 1, 0, 0}));
    page.Selector->setCurrentIndex(-1); // emptied: 255
    page.StoreInput();
    EXPECT_EQ(global[12], 255);
    // Without a language file the hint keeps its values and loses its labels.
    EXPECT_EQ(page.Number->toolTip(), "0-2550,:200,:10");
}

// With a real language file the labels come from that file, but the three values still appear in
// the same places, and the built-in text is not used.
TEST(PageFramework, NumberHintsNameRangeFactoryValueAndStepInTheLanguage) {
    test::TUiTestHost host;
    TNLS english(std::filesystem::path(ZELVO_SOURCE_DIR) / "lang", "Eng");
    TData data(TImageVariant::Full, host);
    TSamplePage page(data, english);
    page.Open();
    const QString hint = page.Number->toolTip();
    EXPECT_TRUE(hint.startsWith("0-2550,")) << hint.toStdString();
    EXPECT_TRUE(hint.contains(":200,")) << hint.toStdString();
    EXPECT_TRUE(hint.endsWith(":10")) << hint.toStdString();
    EXPECT_FALSE(hint.contains(QString::fromUtf8("Firemně")));
}

// At the user level every bound input is disabled and the grid loses its edit triggers. Reload
// applies a changed level again.
TEST(PageFramework, UserLevelDisablesEveryInput) {
    test::TUiTestHost host;
    TData data(TImageVariant::Full, host);
    data.AccessLevel = Access::User;
    TSamplePage page(data, host.Nls);
    page.Open();
    for (QWidget* w : std::initializer_list<QWidget*>{page.Number, page.Check, page.Selector, page.Digits})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(page.Grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    data.AccessLevel = Access::Supervisor;
    page.Reload();
    EXPECT_TRUE(page.Digits->isEnabled());
    EXPECT_NE(page.Grid->editTriggers(), QAbstractItemView::NoEditTriggers);
}

// In the roomy case the width is 3 plus each column's 50 and 1, and the height is 3 plus two rows
// of 25. Ten rows in a height of 100 need a vertical bar.
TEST(PageFramework, FitGridExample) {
    const int widths[] = {50, 50, 50};
    const TGridFit fit = ComputeGridFit(25, 1, widths, 10, 200, 100);
    EXPECT_EQ(fit.Width, 174);
    EXPECT_EQ(fit.Height, 103);
    EXPECT_TRUE(fit.VerticalBar);
    EXPECT_FALSE(fit.HorizontalBar);
    // Too narrow: a horizontal bar, and the rows that fit above it.
    const TGridFit narrow = ComputeGridFit(25, 1, widths, 10, 100, 100);
    EXPECT_TRUE(narrow.HorizontalBar);
    EXPECT_EQ(narrow.Height, 21 + 3 * 25);
    // Everything fits: no bars.
    const TGridFit roomy = ComputeGridFit(25, 1, widths, 2, 400, 400);
    EXPECT_FALSE(roomy.VerticalBar);
    EXPECT_EQ(roomy.Width, 3 + 3 * 51);
    EXPECT_EQ(roomy.Height, 3 + 2 * 25);
}

// The printout is checked through pdftotext; the test skips when the tool is missing and fails
// only on missing text.
TEST(PageFramework, GenericPrintoutWritesTheControlsAsText) {
    test::TUiTestHost host;
    TData data(TImageVariant::Full, host);
    TSamplePage page(data, host.Nls);
    page.Open();
    page.Digits->setText("4711");
    const std::optional<QString> printed = test::PrintedText(page);
    if (!printed)
        GTEST_SKIP() << "pdftotext is not available";
    const QString& text = *printed;
    EXPECT_TRUE(text.contains("Sample page"));
    EXPECT_TRUE(text.contains("4711"));
    EXPECT_TRUE(text.contains("Bit two"));
    EXPECT_TRUE(text.contains("cell text"));
}

// A fixed page declared as form rows and flag boxes: the base makes the controls, loads them,
// stores only what changed, and leaves bits without a box alone.
class TDeclaredPage : public TDForm {
public:
    TDeclaredPage(TData& image, TNLS& texts) : TDForm(nullptr, image, texts) {
        auto* layout = new QVBoxLayout(this);
        auto* form = new QFormLayout;
        layout->addLayout(form);
        // Each row gives a text id, a caption, a kind, a field, selector entries and a level. Only
        // the fourth row is open at every level, and the test checks it is the one left enabled at
        // the user level.
        static const std::vector<TFormRow> rows = {
            {7001, "Doba", TFormKind::Number,
             TField::Byte(TTableId::GlobalSettings, 9).InRange(0, 2550, 10).Factory(200)},
            {7002, "Zapnuto", TFormKind::Check, TField::Bit(TTableId::GlobalSettings, 11, 0x04)},
            {7003,
             "Volba",
             TFormKind::Selector,
             TField::Byte(TTableId::GlobalSettings, 12),
             {{"ten", 10}, {"twenty", 20}}},
            {7004,
             "Číslo",
             TFormKind::Digits,
             TField::Symbols(TTableId::EmergencyNumbers, 0, 5),
             {},
             TInputLevel::EveryLevel},
        };
        // The returned controls follow the row order, which the test relies on when it indexes 0
        // to 3.
        Controls = AddForm(form, rows);
        for (int i = 0; i < 3; ++i)
            layout->addWidget(Boxes[static_cast<std::size_t>(i)] = new QCheckBox(this));
        // Two boxes on bit 4; bits 1 to 3 and 5 to 7 have none.
        static const std::array<int, 3> bits = {0, 4, 4};
        // Box i is bound to the bit bits[i] of byte 13, so boxes 1 and 2 share bit 4.
        BindFlags(Boxes, TFieldRef{TField::Byte(TTableId::GlobalSettings, 13)}, bits);
    }
    std::vector<QWidget*> Controls;
    std::array<QCheckBox*, 3> Boxes{};
};

TEST(PageFramework, FormRowsAndFlagBoxesAreDeclaredAndTheBaseDoesTheRest) {
    test::TUiTestHost host;
    TData data(TImageVariant::Full, host);
    auto global = data.Table(TTableId::GlobalSettings);
    global[9] = 30;
    global[12] = 20;
    // Bits 1, 3, 5 and 7 are set, and bits 0 and 4 are clear, so all three boxes start unchecked.
    global[13] = 0b1010'1010;
    data.AccessLevel = Access::Supervisor;
    TDeclaredPage page(data, host.Nls);
    page.Open();
    ASSERT_EQ(page.Controls.size(), 4u);
    // The byte 30 times the step of 10 is shown as 300.
    EXPECT_EQ(qobject_cast<QSpinBox*>(page.Controls[0])->value(), 300);
    EXPECT_EQ(qobject_cast<QComboBox*>(page.Controls[2])->currentText(), "twenty");
    EXPECT_FALSE(page.Boxes[0]->isChecked());
    EXPECT_FALSE(page.Boxes[1]->isChecked());
    EXPECT_EQ(page.Boxes[1]->isChecked(), page.Boxes[2]->isChecked());

    const auto before = Snapshot(data);
    page.StoreInput();
    EXPECT_EQ(Snapshot(data), before); // nothing edited, nothing written
    // Only box 2 changed, so only its bit is written, even though box 1 on the same bit is still
    // unchecked: 0b1010'1010 plus bit 4 gives 0b1011'1010.
    page.Boxes[2]->setChecked(true);
    page.StoreInput();
    EXPECT_EQ(global[13], 0b1011'1010); // bit 4 only
    page.Reload();
    EXPECT_TRUE(page.Boxes[1]->isChecked()); // the other box on bit 4 shows it too

    // The user level opens only the row declared open at every level.
    data.AccessLevel = Access::User;
    page.Reload();
    EXPECT_FALSE(page.Controls[0]->isEnabled());
    EXPECT_FALSE(page.Boxes[0]->isEnabled());
    EXPECT_TRUE(page.Controls[3]->isEnabled());
}

TEST(PageFramework, GridCellsPrintTheirControlsAsText) {
    test::TUiTestHost host;
    TData data(TImageVariant::Full, host);
    TSamplePage page(data, host.Nls);
    // setCellWidget hands the widget to the table, so the widget needs no owner of its own.
    auto* box = new QCheckBox;
    box->setChecked(true);
    page.Grid->setCellWidget(0, 0, box);
    auto* list = new QComboBox;
    list->addItem("Bundle 3");
    page.Grid->setCellWidget(0, 1, list);
    page.Open();
    const std::optional<QString> printed = test::PrintedText(page);
    if (!printed)
        GTEST_SKIP() << "pdftotext is not available";
    // A checked box prints as "[×]" and a combo box prints its current text.
    EXPECT_TRUE(printed->contains(QString::fromUtf8("[×]"))) << printed->toStdString();
    EXPECT_TRUE(printed->contains("Bundle 3")) << printed->toStdString();
}

// A check matrix: one row per line, a column per bit of the line's mask byte.
class TMatrixPage : public TDForm {
public:
    // Four columns on bits 0 to 3 of byte 19 of each internal-lines record.
    TMatrixPage(TData& image, TNLS& texts) : TDForm(nullptr, image, texts) {
        auto* layout = new QVBoxLayout(this);
        std::vector<TMatrixColumn> columns;
        for (int bit = 0; bit < 4; ++bit)
            columns.push_back(
                {7100 + bit, "Maska", TField::Bit(TTableId::InternalLines, 19, static_cast<std::uint8_t>(1 << bit))});
        Matrix = std::make_unique<TCheckMatrix>(this, columns);
        layout->addWidget(Matrix->Widget());
    }
    std::unique_ptr<TCheckMatrix> Matrix;

protected:
    // Each row names a record index, so row 0 shows record 2, row 1 record 0 and row 2 record 1.
    void BuildRows() override {
        Matrix->SetRows({{2, "P3", {}}, {0, "P1", {}}, {1, "P2", {}}}); // rows follow an order, not the records
        for (int column = 0; column < 4; ++column)
            BindRow<TMatrixColumnBinding>(*Matrix, column);
    }
};

TEST(PageFramework, ACheckMatrixShowsABitPerLineAndItsCommandsActOnRowsAndColumns) {
    test::TUiTestHost host;
    TData data(TImageVariant::Full, host);
    data.AccessLevel = Access::Supervisor;
    // Bits 4 to 7 have no column; the later stores must keep them.
    data.Record(TTableId::InternalLines, 0)[19] = 0b1111'0001; // high bits belong to nobody here
    data.Record(TTableId::InternalLines, 1)[19] = 0;
    data.Record(TTableId::InternalLines, 2)[19] = 0b0000'0110;
    TMatrixPage page(data, host.Nls);
    page.Open();
    TCheckMatrix& matrix = *page.Matrix;
    // Row 0 is record 2 with 0b0110, so columns 1 and 2 are checked and column 0 is not.
    EXPECT_TRUE(matrix.Checked(0, 1) && matrix.Checked(0, 2) && !matrix.Checked(0, 0)); // line 3
    EXPECT_TRUE(matrix.Checked(1, 0) && !matrix.Checked(1, 1));                         // line 1

    const auto before = Snapshot(data);
    page.StoreInput();
    EXPECT_EQ(Snapshot(data), before);

    // Setting row 1 (record 0) gives 0b1111'1111. Clearing column 1 then clears bit 1 in every
    // record, which gives 0b1111'1101, 0 and 0b0100.
    matrix.Run(TMatrixCommand::SetRow, 1, 2);      // row 2 (line 1): every mask
    matrix.Run(TMatrixCommand::ClearColumn, 0, 1); // mask 2 of every line
    page.StoreInput();
    EXPECT_EQ(data.Record(TTableId::InternalLines, 0)[19], 0b1111'1101);
    EXPECT_EQ(data.Record(TTableId::InternalLines, 1)[19], 0b0000'0000);
    EXPECT_EQ(data.Record(TTableId::InternalLines, 2)[19], 0b0000'0100);
    // SetAll checks the four columns of every row, so record 1 goes from 0 to 0b1111.
    matrix.Run(TMatrixCommand::SetAll, -1, -1);
    page.StoreInput();
    EXPECT_EQ(data.Record(TTableId::InternalLines, 1)[19], 0b0000'1111);

    // At the user level neither the boxes nor the commands change anything.
    data.AccessLevel = Access::User;
    page.Reload();
    // The boxes are disabled, and ClearAll leaves the checks SetAll made, so (0,0) is still
    // checked.
    EXPECT_FALSE(matrix.View()->item(0, 0)->flags() & Qt::ItemIsEnabled);
    matrix.Run(TMatrixCommand::ClearAll, -1, -1);
    EXPECT_TRUE(matrix.Checked(0, 0));
}

} // namespace
} // namespace zelvo
