/*
 * Builds the class-of-service matrix: six table-bit columns open to every level, then bits 6 and
 * 7. A tab bar is placed above the matrix. The columns are declared on the day byte, and BuildRows
 * points the matrix at the current tab's byte before the base builds the rows.
 */
#include "editors/internal/TFVLOpravneni.h"

#include <QTabBar>
#include <algorithm>
#include <array>

#include "config/fields/InternalLineFields.h"
#include "editors/internal/InternalLineMatrixTexts.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace {

// In tab order.
constexpr std::array ClassBytes = {InternalLine::DayClass, InternalLine::NightClass, InternalLine::PrivateClass};
constexpr std::array<const char*, 3> TabDesigns = {"Den", "Noc", "Soukromé"};
constexpr std::array<const char*, 6> TableHeadings = {"A", "B", "C", "D", "E", "F"};

std::vector<TMatrixColumn> ClassColumns() {
    using namespace InternalLineMatrixText;
    std::vector<TMatrixColumn> columns = BitColumns(ClassBytes[0], TableHeadings, TInputLevel::EveryLevel);
    columns.push_back({Bit6Heading, "Bit 6", BitOfByte(ClassBytes[0], 6)});
    // Its fourth field names column 6, the bit that column 7 depends on.
    columns.push_back({Bit7Heading, "Bit 7", BitOfByte(ClassBytes[0], 7), TFVLOpravneni::SavingBit6});
    return columns;
}

} // namespace

TFVLOpravneni::TFVLOpravneni(QWidget* owner, TData& image, TNLS& texts)
    : TLineMatrixPage(owner, image, texts, ClassColumns()) {
    using namespace InternalLineMatrixText;
    setWindowTitle(QString::fromUtf8("Oprávnění vnitřních linek"));
    SetTag(this, ClassesCaption);
    TabBar = new QTabBar(this);
    for (const char* design : TabDesigns)
        TabBar->addTab(QString::fromUtf8(design));
    SetTag(TabBar, DayTab);
    // One heading spanning two columns from column 6, so it covers both cost-saving bits.
    Matrix().AddGroupHeading(SavingBit6, 2, SavingUnitHeading, "Šetřící automat");
    PlaceAbove(TabBar, Qt::AlignLeft);
    // The rows are bound to the byte shown: they store into it before the new tab rebinds them.
    connect(TabBar, &QTabBar::currentChanged, this, [this] {
        StoreInput();
        Reload();
    });
}

void TFVLOpravneni::BuildRows() {
    // currentIndex is -1 while no tab is selected; max clamps that to 0, the day byte.
    Matrix().ShowByte(ClassBytes.at(static_cast<std::size_t>(std::max(0, TabBar->currentIndex()))));
    TLineMatrixPage::BuildRows();
}

} // namespace zelvo
