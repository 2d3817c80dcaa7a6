// The grid of a page with one row per line: label cells the page fills (the line's port, its
// type, …) and edit cells the page binds to the line's fields. It keeps what every such page
// needs and none wants to write again: headings from the language, columns as wide as their
// widest text, the grid fitted to the page with one column taking the room left, Tab running
// edit by edit along a row and on to the next row, and the row of a focused edit scrolled
// into view.
//
// The page owns the grid (a child widget) and rebuilds its rows in its BuildRows hook.
#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

class QLineEdit;
class QTableWidget;
class QWidget;

namespace zelvo {

class TNLS;

struct TLineColumn {
    int HeadingTag;       // common text of the heading
    const char* Design;   // design-time heading
    bool Edits = false;   // a column of edits (else labels the page fills)
    QString Widest;       // the widest text a cell shows, for the column's width
    bool Centred = false; // labels centred in their cells
};

class TLineGrid : public QObject {
    Q_OBJECT
public:
    // stretch: the column that takes the room the other columns leave.
    TLineGrid(QWidget* page, std::vector<TLineColumn> columns, int stretch);

    QTableWidget* View() const { return Grid; }
    int RowCount() const;

    // Drops every row (and its edits) and makes count empty rows.
    void Rebuild(int count);
    void SetLabel(int row, int column, const QString& text, std::optional<unsigned> rgb = {});
    // The edit of a cell, made on first use.
    QLineEdit* Edit(int row, int column);
    // Tab runs through the edit columns of a row, then to the next row.
    void ChainTabOrder();

    // Headings in the language of the file that is open; widths from the headings and the
    // columns' widest texts (a column's widest may be given anew, as for translated types).
    void ApplyHeadings(const TNLS& texts);
    void SetWidest(int column, const QString& widest);
    void FitColumns();
    // Fits the grid into the page's room from its top left; the stretching column takes
    // what is left beside the scroll bar.
    void FitToPage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* Page;
    std::vector<TLineColumn> Columns;
    int Stretch;
    QTableWidget* Grid;
    std::vector<std::vector<QLineEdit*>> Edits; // per row, per column (null for labels)
    int StretchWidth = 0;
};

} // namespace zelvo
