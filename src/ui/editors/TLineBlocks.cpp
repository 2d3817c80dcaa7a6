#include "editors/TLineBlocks.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <algorithm>

#include "editors/TDForm.h"
#include "text/TNLS.h"
#include "widgets/TTranslator.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace {
constexpr int HeaderPadding = 12; // room between a row's heading and its first control
constexpr int RevealMargin = 4;   // the focused control is not left touching the edge
constexpr int RowMargin = 1;      // above and below a block laid out as a row
} // namespace

TLineBlocks::TLineBlocks(TDForm* page, std::vector<TFormRow> controls, int perColumn,
                         std::vector<TColumnHeading> headings)
    : QObject(page), Page(page), Declaration(std::move(controls)), ColumnHeadings(std::move(headings)),
      PerColumn(std::max(perColumn, 1)) {
    for (const TFormRow& row : Declaration)
        Captions.push_back(QString::fromUtf8(row.Design));
    for (const TColumnHeading& heading : ColumnHeadings)
        HeadingTexts.push_back(QString::fromUtf8(heading.Design));

    // Both are the page's own children: the translator and the printout look for a tab bar
    // and a scroll box there.
    TabBar = new QTabBar(page);
    TabBar->setExpanding(false);
    TabBar->hide();
    Area = new QScrollArea(page);
    Area->setWidgetResizable(true);
    Content = new QWidget;
    Stack = new QVBoxLayout(Content);
    Stack->addStretch(1);
    Area->setWidget(Content);

    auto* layout = qobject_cast<QBoxLayout*>(page->layout());
    if (!layout) {
        layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(TabBar);
    layout->addWidget(Area, 1);

    connect(TabBar, &QTabBar::currentChanged, this, &TLineBlocks::ChangeTab);
    // The area scrolls to a control reached by Tab, but not to one focused otherwise, and
    // only as far as the control: the line's heading would stay out of sight.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Reveal(now); });
}

void TLineBlocks::SetLinesPerTab(int count) {
    PerTab = std::max(count, 0);
}

void TLineBlocks::PlaceTabsBelow() {
    auto* layout = qobject_cast<QBoxLayout*>(Page->layout());
    layout->removeWidget(TabBar);
    layout->insertWidget(layout->indexOf(Area) + 1, TabBar);
    TabBar->setShape(QTabBar::RoundedSouth);
}

int TLineBlocks::TabCount() const {
    if (PerTab == 0)
        return Lines.empty() ? 0 : 1;
    return static_cast<int>((Lines.size() + static_cast<std::size_t>(PerTab) - 1) / static_cast<std::size_t>(PerTab));
}

void TLineBlocks::SetLines(std::vector<TBlockLine> lines) {
    Lines = std::move(lines);
    Current = std::clamp(Current, 0, std::max(TabCount() - 1, 0));
    BuildTabs();
    BuildBlocks();
    // The same run keeps its place; another one starts at its top.
    if (Current != BuiltTab)
        Area->verticalScrollBar()->setValue(0);
    BuiltTab = Current;
}

QString TLineBlocks::TabText(int tab) const {
    const std::size_t first = static_cast<std::size_t>(tab) * static_cast<std::size_t>(PerTab);
    const std::size_t last = std::min(first + static_cast<std::size_t>(PerTab), Lines.size()) - 1;
    return first == last ? Lines[first].Label : Lines[first].Label + QStringLiteral(" - ") + Lines[last].Label;
}

void TLineBlocks::BuildTabs() {
    const QSignalBlocker quiet(TabBar); // a rebuilt bar is no choice of the user's
    while (TabBar->count() > 0)
        TabBar->removeTab(TabBar->count() - 1);
    if (PerTab > 0)
        for (int tab = 0; tab < TabCount(); ++tab)
            TabBar->addTab(TabText(tab));
    TabBar->setCurrentIndex(Current);
    // One run needs no choosing.
    TabBar->setVisible(TabCount() > 1);
}

void TLineBlocks::BuildBlocks() {
    // The list is emptied first: a focused control that goes moves the focus, and the reveal
    // must not look at blocks on their way out.
    std::vector<TShownBlock> old;
    old.swap(Blocks);
    for (const TShownBlock& block : old)
        delete block.Frame;

    std::size_t first = 0;
    std::size_t end = Lines.size();
    if (PerTab > 0) {
        first = std::min(static_cast<std::size_t>(Current) * static_cast<std::size_t>(PerTab), Lines.size());
        end = std::min(first + static_cast<std::size_t>(PerTab), Lines.size());
    }
    // Row headings as wide as the widest of all lines, so that the controls of every block
    // and every tab stand in the same columns.
    int headerWidth = 0;
    const QFontMetrics metrics(HeadingFont());
    for (const TBlockLine& line : Lines)
        headerWidth = std::max(headerWidth, metrics.horizontalAdvance(line.Label));
    for (std::size_t i = first; i < end; ++i)
        AddBlock(Lines[i], headerWidth + HeaderPadding);

    QWidget* previous = nullptr;
    for (const TShownBlock& block : Blocks)
        for (QWidget* control : block.Controls) {
            if (previous)
                QWidget::setTabOrder(previous, control);
            previous = control;
        }
}

QFont TLineBlocks::HeadingFont() const {
    QFont bold = Content->font();
    bold.setBold(true);
    return bold;
}

void TLineBlocks::AddBlock(const TBlockLine& line, int headerWidth) {
    const bool row = PerColumn == 1;
    auto* frame = new QFrame(Content);
    frame->setFrameShape(row ? QFrame::NoFrame : QFrame::StyledPanel);
    auto* grid = new QGridLayout(frame);
    if (row) {
        // Rows follow each other like the lines of a table.
        const QMargins margins = grid->contentsMargins();
        grid->setContentsMargins(margins.left(), RowMargin, margins.right(), RowMargin);
    }
    auto* header = new QLabel(line.Label, frame);
    header->setToolTip(line.Hint);
    header->setFont(HeadingFont());
    const bool headed = !row && !ColumnHeadings.empty();
    const int top = row ? 0 : headed ? 2 : 1; // the grid row of the first control
    const int left = row ? 1 : 0;             // the grid column of the first caption
    if (row) {
        header->setMinimumWidth(headerWidth);
        grid->addWidget(header, 0, 0);
    } else {
        grid->addWidget(header, 0, 0, 1, -1);
    }

    TShownBlock block{line.Record, frame, header, {}, {}, {}};
    for (const TColumnHeading& declared : ColumnHeadings) {
        auto* heading = new QLabel(frame);
        SetTag(heading, declared.Tag);
        heading->setFont(HeadingFont());
        grid->addWidget(heading, top - 1, left + 2 * declared.Column, 1, 2);
        block.Headings.push_back(heading);
    }
    int lastColumn = left;
    int column = 0;
    int inColumn = 0;
    for (std::size_t i = 0; i < Declaration.size(); ++i) {
        const TFormRow& declared = Declaration[i];
        if (i > 0 && (declared.NewColumn || inColumn == PerColumn)) {
            ++column;
            inColumn = 0;
        }
        const int r = top + inColumn++;
        const int c = left + 2 * column;
        QWidget* control = MakeFormControl(declared, frame);
        QLabel* caption = nullptr;
        if (declared.Kind == TFormKind::Check) {
            SetTag(control, declared.Tag);
            grid->addWidget(control, r, c, 1, 2);
        } else {
            caption = new QLabel(frame);
            SetTag(caption, declared.Tag);
            caption->setBuddy(control);
            grid->addWidget(caption, r, c);
            grid->addWidget(control, r, c + 1);
        }
        lastColumn = std::max(lastColumn, c + 1);
        block.Controls.push_back(control);
        block.Captions.push_back(caption);
    }
    // The controls keep their own widths; the room left stays on the right.
    grid->setColumnStretch(lastColumn + 1, 1);
    ShowCaptions(block);
    Stack->insertWidget(Stack->count() - 1, frame);
    Blocks.push_back(std::move(block));
}

void TLineBlocks::ShowCaptions(const TShownBlock& block) const {
    for (std::size_t i = 0; i < block.Headings.size(); ++i)
        block.Headings[i]->setText(HeadingTexts[i]);
    for (std::size_t i = 0; i < block.Controls.size(); ++i) {
        if (block.Captions[i])
            block.Captions[i]->setText(Captions[i]);
        else if (auto* box = qobject_cast<QCheckBox*>(block.Controls[i]))
            box->setText(Captions[i]);
    }
}

void TLineBlocks::ApplyTexts(const TNLS& texts) {
    // As the translator captions labels and boxes (boxes made at run time, FlagRows).
    for (std::size_t i = 0; i < Declaration.size(); ++i)
        Captions[i] = CommonLabelCaption(texts, Declaration[i].Tag, Declaration[i].Design);
    for (std::size_t i = 0; i < ColumnHeadings.size(); ++i)
        HeadingTexts[i] = CommonCaption(texts, ColumnHeadings[i].Tag, ColumnHeadings[i].Design);
    for (const TShownBlock& block : Blocks)
        ShowCaptions(block);
}

void TLineBlocks::ShowTab(int tab) {
    if (tab >= 0 && tab < TabBar->count())
        TabBar->setCurrentIndex(tab);
}

void TLineBlocks::ChangeTab(int tab) {
    if (tab < 0 || tab == Current)
        return;
    Page->StoreInput();
    Current = tab;
    Page->Reload();
}

namespace {

// Moves a scroll bar as little as it takes to show first..last of the content, or the start
// of a range longer than the view.
void ShowRange(QScrollBar* bar, int first, int last, int extent) {
    if (first < bar->value())
        bar->setValue(first);
    else if (last >= bar->value() + extent)
        bar->setValue(std::min(first, last - extent + 1));
}

} // namespace

void TLineBlocks::Reveal(QWidget* focused) {
    if (!focused)
        return;
    for (const TShownBlock& block : Blocks)
        for (QWidget* control : block.Controls)
            if (control == focused || control->isAncestorOf(focused)) {
                // The block's lines first, then the whole control (a scroll area's own reveal
                // shows an edit's cursor only). Sideways the heading stays in sight while the
                // control fits beside it; further right only the control is sure to be seen.
                const QWidget* view = Area->viewport();
                const QRect lines = block.Frame->geometry();
                const QRect shown(control->mapTo(Content, QPoint(0, 0)), control->size());
                ShowRange(Area->verticalScrollBar(), lines.top(), lines.bottom(), view->height());
                ShowRange(Area->verticalScrollBar(), shown.top() - RevealMargin, shown.bottom() + RevealMargin,
                          view->height());
                if (shown.right() + RevealMargin - lines.left() < view->width())
                    Area->horizontalScrollBar()->setValue(lines.left());
                else
                    ShowRange(Area->horizontalScrollBar(), shown.left() - RevealMargin, shown.right() + RevealMargin,
                              view->width());
                return;
            }
}

std::size_t TLineBlocks::LineRecord(int block) const {
    return Blocks.at(static_cast<std::size_t>(block)).Record;
}
QWidget* TLineBlocks::Block(int block) const {
    return Blocks.at(static_cast<std::size_t>(block)).Frame;
}
QLabel* TLineBlocks::Header(int block) const {
    return Blocks.at(static_cast<std::size_t>(block)).Header;
}

QWidget* TLineBlocks::Control(int block, int control) const {
    return Blocks.at(static_cast<std::size_t>(block)).Controls.at(static_cast<std::size_t>(control));
}

QCheckBox* TLineBlocks::Check(int block, int control) const {
    return qobject_cast<QCheckBox*>(Control(block, control));
}
QSpinBox* TLineBlocks::Number(int block, int control) const {
    return qobject_cast<QSpinBox*>(Control(block, control));
}
QComboBox* TLineBlocks::Selector(int block, int control) const {
    return qobject_cast<QComboBox*>(Control(block, control));
}
QLineEdit* TLineBlocks::Edit(int block, int control) const {
    return qobject_cast<QLineEdit*>(Control(block, control));
}

} // namespace zelvo
