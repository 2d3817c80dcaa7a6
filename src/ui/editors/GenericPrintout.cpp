#include "editors/GenericPrintout.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <vector>

namespace zelvo {

namespace {

struct TPrintedText {
    QPointF At; // in printer pixels, relative to the page's top left
    QString Text;
};

constexpr int CaptionAdvance = 40; // printer pixels between the caption and the controls

class TCollector {
public:
    TCollector(QWidget& page, double scale) : Page(page), Scale(scale) {}

    void Collect(QWidget* widget) {
        if (!widget->isVisibleTo(&Page))
            return;
        const QPointF at = QPointF(widget->mapTo(&Page, QPoint(0, 0))) * Scale;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            Add(at, label->text());
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
            Add(at, spin->text());
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            if (!qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) &&
                !qobject_cast<QComboBox*>(edit->parentWidget()))
                Add(at, edit->echoMode() == QLineEdit::Normal ? edit->text() : QString(edit->text().size(), '*'));
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            Add(at, combo->currentText());
        } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
            Add(at, QString::fromUtf8(check->isChecked() ? "[×]  " : "[  ]  ") + check->text());
        } else if (auto* grid = qobject_cast<QTableWidget*>(widget)) {
            CollectGrid(grid, at);
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            Add(at, group->title());
            CollectChildren(group);
        } else if (auto* area = qobject_cast<QScrollArea*>(widget)) {
            if (area->widget())
                Collect(area->widget());
        } else if (qobject_cast<QTabBar*>(widget) || qobject_cast<QAbstractScrollArea*>(widget)) {
            // tab bars print beside the caption; other scrolling views have no text of their own
        } else {
            CollectChildren(widget);
        }
    }

    void CollectChildren(QWidget* parent) {
        for (QObject* child : parent->children())
            if (auto* widget = qobject_cast<QWidget*>(child); widget && widget->isWindow() == false)
                Collect(widget);
    }

    std::vector<TPrintedText> Texts;

private:
    void Add(QPointF at, const QString& text) {
        if (!text.isEmpty())
            Texts.push_back({at, text});
    }
    // Every cell, the hidden ones of a scrolled grid too; a visible header prints as the grid's
    // first row, visible row headings (line labels) in front of their rows, a check item as
    // "[×]" or "[  ]", and a cell that holds an edit or a label prints its text.
    void CollectGrid(QTableWidget* grid, QPointF at) {
        const double rowHeight = grid->verticalHeader()->defaultSectionSize() * Scale;
        const bool rowHeadings = !grid->verticalHeader()->isHidden();
        const double headingWidth =
            rowHeadings ? std::max(grid->verticalHeader()->width(), grid->verticalHeader()->sizeHint().width()) * Scale
                        : 0.0;
        auto row = [&](double y, auto&& textOf) {
            double x = headingWidth;
            for (int c = 0; c < grid->columnCount(); ++c) {
                Add(at + QPointF(x, y), textOf(c));
                x += grid->columnWidth(c) * Scale;
            }
        };
        double y = 0;
        if (!grid->horizontalHeader()->isHidden()) {
            row(y, [&](int c) {
                const QTableWidgetItem* item = grid->horizontalHeaderItem(c);
                return item ? item->text() : QString();
            });
            y += rowHeight;
        }
        for (int r = 0; r < grid->rowCount(); ++r, y += rowHeight) {
            if (rowHeadings)
                if (const QTableWidgetItem* heading = grid->verticalHeaderItem(r))
                    Add(at + QPointF(0, y), heading->text());
            row(y, [&](int c) {
                if (const QTableWidgetItem* item = grid->item(r, c))
                    return ItemText(*item);
                return CellText(grid->cellWidget(r, c));
            });
        }
    }

    static QString ItemText(const QTableWidgetItem& item) {
        // Only an item that was given a check state shows a box.
        if (!item.data(Qt::CheckStateRole).isValid())
            return item.text();
        const QString mark = QString::fromUtf8(item.checkState() == Qt::Checked ? "[×]" : "[  ]");
        return item.text().isEmpty() ? mark : mark + "  " + item.text();
    }

    // A control in a grid cell as text: an edit's or label's text, a selector's entry, a spin
    // box's value, a check box as "[×]" or "[  ]" (a box centred in a cell of its own too).
    static QString CellText(const QWidget* cell) {
        if (!cell)
            return {};
        if (const auto* edit = qobject_cast<const QLineEdit*>(cell))
            return edit->text();
        if (const auto* label = qobject_cast<const QLabel*>(cell))
            return label->text();
        if (const auto* combo = qobject_cast<const QComboBox*>(cell))
            return combo->currentText();
        if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(cell))
            return spin->text();
        const auto* box = qobject_cast<const QCheckBox*>(cell);
        if (!box)
            box = cell->findChild<const QCheckBox*>();
        if (box)
            return QString::fromUtf8(box->isChecked() ? "[×]" : "[  ]");
        return {};
    }

    QWidget& Page;
    double Scale;
};

QString SelectedTab(QWidget& page) {
    if (auto* tabs = page.findChild<QTabWidget*>())
        return tabs->tabText(tabs->currentIndex());
    if (auto* bar = page.findChild<QTabBar*>())
        return bar->tabText(bar->currentIndex());
    return {};
}

} // namespace

void PrintGeneric(QWidget& page, QPrinter& printer) {
    // A page that was never shown has not been laid out yet: its controls would all print at
    // its corner.
    page.ensurePolished();
    for (QWidget* widget : page.findChildren<QWidget*>())
        if (widget->layout())
            widget->layout()->activate();
    if (page.layout())
        page.layout()->activate();
    printer.setFullPage(true);
    QPainter painter(&printer);
    if (!painter.isActive())
        return;
    const double resolution = printer.resolution();
    const double scale = resolution / std::max(1, page.logicalDpiX());
    const QPointF origin(resolution, resolution);
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const double usableWidth = std::max(1.0, paper.width() - 2 * resolution);
    const double usableHeight = std::max(1.0, paper.height() - 2 * resolution - CaptionAdvance);

    QFont bold = page.font();
    bold.setBold(true);
    painter.setFont(bold);
    QString caption = page.windowTitle();
    if (const QString tab = SelectedTab(page); !tab.isEmpty())
        caption += "  /  " + tab;
    painter.drawText(origin + QPointF(0, painter.fontMetrics().ascent()), caption);
    painter.setFont(page.font());

    TCollector collector(page, scale);
    collector.CollectChildren(&page);
    // Sheets across, then down: a control prints on the sheet its scaled place falls on.
    auto sheet = [&](const TPrintedText& t) {
        return std::pair(static_cast<int>(t.At.x() / usableWidth), static_cast<int>(t.At.y() / usableHeight));
    };
    std::stable_sort(collector.Texts.begin(), collector.Texts.end(), [&](const auto& a, const auto& b) {
        return std::tuple(sheet(a), a.At.y(), a.At.x()) < std::tuple(sheet(b), b.At.y(), b.At.x());
    });
    std::pair<int, int> current{0, 0};
    const double ascent = painter.fontMetrics().ascent();
    for (const TPrintedText& text : collector.Texts) {
        const auto where = sheet(text);
        if (where != current) {
            printer.newPage();
            current = where;
        }
        const QPointF onSheet(text.At.x() - where.first * usableWidth, text.At.y() - where.second * usableHeight);
        painter.drawText(origin + QPointF(0, CaptionAdvance + ascent) + onSheet, text.Text);
    }
}

} // namespace zelvo
