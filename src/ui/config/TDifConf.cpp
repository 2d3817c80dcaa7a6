/*
 * Shows difference rows in a top-level window that deletes itself on close. One grid is filled
 * from the rows, the window is sized to what the grid wants and then translated, and every resize
 * refits the grid inside the margin.
 */
#include "config/TDifConf.h"

#include <QTableWidget>

#include "config/DifferenceGrid.h"
#include "editors/FitGrid.h"
#include "widgets/TTranslator.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace {
constexpr int Margin = 4;
}

TDifConf::TDifConf(QWidget* owner, TNLS& texts, const TGridRows& rows, const QFont& font) : QWidget(owner, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    SetTag(this, 1200);
    setWindowTitle(QStringLiteral("Rozdíly v konfiguraci"));
    Table = MakeDifferenceGrid(this);
    Table->setFont(font);
    Table->move(Margin, Margin);
    const int wanted = FillDifferenceGrid(Table, rows);
    // The width is wanted + 8 + 24, but never below 508: wanted 600 gives 632, and anything under
    // 476 gives 508.
    resize(std::max(508, wanted + 2 * Margin + 24), 277);
    TTranslator(texts).TranslateForm(this, true);
}

void TDifConf::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitGrid(Table, width() - 2 * Margin, height() - 2 * Margin);
}

} // namespace zelvo
