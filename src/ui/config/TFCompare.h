// The window that compares two configurations: the active window's with a file, another
// window or the exchange, or two files. Rows come grouped by topic under a filter; a
// double-click on a row opens the page that edits it in the window it came from, and the list
// prints with both sources in its heading.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "compare/TCompareRow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace zelvo {

class TData;
class TKonfigurace;
class TMainForm;

class TFCompare : public QWidget {
    Q_OBJECT
public:
    TFCompare(TMainForm& main, TKonfigurace* active);
    ~TFCompare() override;

    // One side of the comparison.
    struct TSource {
        enum class TKind { Window, File, Exchange } Kind = TKind::Window;
        QPointer<TKonfigurace> Window;
        QString Path; // a file; empty: asked for when comparing
    };
    // The sides as the two lists offer them; the first of each list is preselected.
    QComboBox* SourceList(int side) const { return side == 0 ? ListA : ListB; }
    // Compares the chosen sides (asking for files, reading the exchange); false when a side
    // could not be had, with the reason already shown.
    bool Compare();
    // The same with the sides given (tests, and a file path typed elsewhere).
    bool Compare(const TSource& a, const TSource& b);

    QTreeWidget* Rows() const { return Tree; }
    QLineEdit* Filter() const { return FilterEdit; }
    QLabel* Summary() const { return SummaryLabel; }
    const TCompareRows& Differences() const { return Found; }
    void Print(QPrinter& printer);
    void UpdateTexts();

private:
    QString Text(int id) const;
    QString Shown(const TCompareText& text) const;
    void FillLists();
    TSource Chosen(int side) const;
    // The image of a side: a window's own, or one read into a temporary image.
    const TData* Obtain(const TSource& source, std::unique_ptr<TData>& temporary, QString& name);
    void ShowRows();
    void ApplyFilter();
    void OpenRow(QTreeWidgetItem* item);
    QString Heading(const TData& image, const QString& name) const;

    TMainForm& Main;
    QComboBox* ListA = nullptr;
    QComboBox* ListB = nullptr;
    QPushButton* CompareButton = nullptr;
    QPushButton* PrintButton = nullptr;
    QLabel* FilterLabel = nullptr;
    QLineEdit* FilterEdit = nullptr;
    QTreeWidget* Tree = nullptr;
    QLabel* SummaryLabel = nullptr;
    std::unique_ptr<TData> TemporaryA;
    std::unique_ptr<TData> TemporaryB;
    TSource SideA;
    TSource SideB;
    const TData* ImageA = nullptr;
    const TData* ImageB = nullptr;
    QString NameA;
    QString NameB;
    TCompareRows Found;
};

} // namespace zelvo
