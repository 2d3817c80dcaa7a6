// The blocks of a page with a block of controls per line: a scroll area that fills the page,
// one block per line in the order the page gives, each headed by the line's label with the
// line's name as its hint. The page declares a block's controls once (rows of FormRows.h: a
// check box on a bit, a spin box, a selector, an edit); the blocks make them, the page binds
// them in its BuildRows hook (TDForm::BindBlocks, or BindRowAs and BindRow one by one), and
// the page base loads, stores and enables them like any binding. Nothing here reads or writes
// the image.
//
// Tab runs through a block's controls, then on to the next block; the block of a focused
// control is scrolled into view.
//
// Paged: with a count of lines per tab, a tab bar above (or below) the blocks shows one run of
// lines at a time, each tab labelled by its first and last line. Only the shown lines have blocks, so
// the base's walk over the bindings stays the same: a change of tab stores the page, moves
// on and reloads it, which builds the new run's blocks. The current tab outlives a Reload.
#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <cstddef>
#include <vector>

#include "editors/FormRows.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSpinBox;
class QTabBar;
class QVBoxLayout;
class QWidget;

namespace zelvo {

class TDForm;
class TNLS;

// One line as the blocks show it.
struct TBlockLine {
    std::size_t Record; // the record the block's controls are bound to
    QString Label;      // the block's heading
    QString Hint;       // the heading's hint: the line's name
};

// A caption over one column of every block (columns count from 0, left to right).
struct TColumnHeading {
    int Column;
    int Tag; // section "Common"
    const char* Design;
};

class TLineBlocks : public QObject {
    Q_OBJECT
public:
    // perColumn: how many controls stand under each other before the next column begins (a
    // control declared NewColumn begins one earlier). With 1 a block is a row, its heading on
    // the left; otherwise the heading is on top, above the columns' headings if any.
    TLineBlocks(TDForm* page, std::vector<TFormRow> controls, int perColumn, std::vector<TColumnHeading> headings = {});

    // Lines per tab; 0 (the default) shows every line in one view.
    void SetLinesPerTab(int count);
    // The tab bar under the blocks, where a page of one line per tab keeps its many tabs.
    void PlaceTabsBelow();
    // The page's lines in their order; builds the blocks of the current tab. Called from the
    // page's BuildRows, before the controls are bound.
    void SetLines(std::vector<TBlockLine> lines);

    // The blocks shown (the current tab's), in order.
    int Count() const { return static_cast<int>(Blocks.size()); }
    std::size_t LineRecord(int block) const;
    QWidget* Block(int block) const;
    QLabel* Header(int block) const;
    // Control c of a block, in the order of the declaration.
    QWidget* Control(int block, int control) const;
    QCheckBox* Check(int block, int control) const;
    QSpinBox* Number(int block, int control) const;
    QComboBox* Selector(int block, int control) const;
    QLineEdit* Edit(int block, int control) const;
    const std::vector<TFormRow>& Controls() const { return Declaration; }

    QScrollArea* View() const { return Area; }
    QTabBar* Tabs() const { return TabBar; }
    int TabCount() const;
    int CurrentTab() const { return Current; }
    // What choosing the tab does: stores the page, then shows and loads the tab's lines.
    void ShowTab(int tab);

    // Captions in the language of the file that is open (the page base calls it from
    // UpdateTexts); blocks built later take them too.
    void ApplyTexts(const TNLS& texts);

private:
    struct TShownBlock {
        std::size_t Record;
        QWidget* Frame;
        QLabel* Header;
        std::vector<QWidget*> Controls;
        std::vector<QLabel*> Captions; // none for a check box, which carries its own
        std::vector<QLabel*> Headings; // of the columns, as declared
    };

    void ChangeTab(int tab);
    void BuildTabs();
    void BuildBlocks();
    void AddBlock(const TBlockLine& line, int headerWidth);
    void ShowCaptions(const TShownBlock& block) const;
    QFont HeadingFont() const;
    void Reveal(QWidget* focused);
    QString TabText(int tab) const;

    TDForm* Page;
    std::vector<TFormRow> Declaration;
    std::vector<QString> Captions; // per declared control, in the current language
    std::vector<TColumnHeading> ColumnHeadings;
    std::vector<QString> HeadingTexts; // per column heading, in the current language
    int PerColumn;
    int PerTab = 0;
    int Current = 0;
    int BuiltTab = -1; // the tab whose blocks are shown
    std::vector<TBlockLine> Lines;
    std::vector<TShownBlock> Blocks;
    QTabBar* TabBar;
    QScrollArea* Area;
    QWidget* Content;
    QVBoxLayout* Stack;
};

} // namespace zelvo
