#include "editors/internal/TFVL.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

#include "app/CenterOver.h"
#include "app/TTranslator.h"
#include "app/Tags.h"
#include "config/TData.h"
#include "editors/Bindings.h"
#include "editors/FitGrid.h"
#include "editors/TNameValidator.h"
#include "editors/TSymbolValidator.h"
#include "config/fields/InternalLineFields.h"
#include "editors/internal/InternalLineTexts.h"
#include "editors/internal/LineLabel.h"
#include "editors/internal/NumberConflicts.h"
#include "editors/internal/Numbering.h"
#include "editors/internal/PortClass.h"
#include "editors/internal/TMessageInp.h"
#include "text/TNLS.h"

namespace zelvo {

namespace {

enum Column : int { PortColumn, TypeColumn, NumberColumn, DdiColumn, NameColumn, ColumnCount };

constexpr int GridMargin = 4;

struct TCommandRow {
    TFVL::TCommand Command;
    int Tag;
    const char* Design;
};

constexpr std::array<TCommandRow, 5> CommandRows = {{
    {TFVL::TCommand::NumbersToDdi, InternalLineText::NumbersToDdi, "Čísla do provoleb"},
    {TFVL::TCommand::DdiToNumbers, InternalLineText::DdiToNumbers, "Provolby do čísel"},
    {TFVL::TCommand::FromValue, InternalLineText::FromValue, "Od hodnoty"},
    {TFVL::TCommand::ClearNumbers, InternalLineText::ClearNumbers, "Smazat čísla"},
    {TFVL::TCommand::ClearDdi, InternalLineText::ClearDdi, "Smazat provolby"},
}};

struct THeading {
    int Tag;
    const char* Design;
};

constexpr std::array<THeading, ColumnCount> Headings = {{
    {InternalLineText::PortHeading, "Port"},
    {InternalLineText::TypeHeading, "Typ"},
    {InternalLineText::NumberHeading, "Číslo"},
    {InternalLineText::DdiHeading, "Provolba"},
    {InternalLineText::NameHeading, "Jméno"},
}};

void ShowConflict(QLineEdit* edit, bool conflict) {
    // Red only where the edit can be used: a locked edit keeps the grey of the disabled palette,
    // so that a colour never suggests that it can be corrected there.
    QPalette palette;
    if (conflict)
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, QPalette::Text, Qt::red);
    edit->setPalette(palette);
    QFont font = edit->font();
    font.setBold(conflict);
    edit->setFont(font);
}

} // namespace

TFVL::TFVL(QWidget* owner, TData& image, TNLS& texts) : TDForm(owner, image, texts) {
    setWindowTitle(QString::fromUtf8("Vnitřní linky"));
    SetTag(this, InternalLineText::PageCaption);

    Table = new QTableWidget(0, ColumnCount, this);
    Table->move(GridMargin, GridMargin);
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table->horizontalHeader()->setHighlightSections(false);
    Table->setSelectionMode(QAbstractItemView::NoSelection);
    Table->setFocusPolicy(Qt::NoFocus);
    // Tab goes from edit to edit; the grid's own cursor would stop on the port and type cells.
    Table->setTabKeyNavigation(false);
    Table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table->verticalHeader()->setDefaultSectionSize(QLineEdit().sizeHint().height() + 4);

    Menu = new QMenu(this);
    for (const TCommandRow& row : CommandRows) {
        QAction* action = Menu->addAction(QString::fromUtf8(row.Design));
        SetTag(action, row.Tag);
        const TCommand command = row.Command;
        connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
        Commands[static_cast<std::size_t>(command)] = action;
    }
    Table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Table, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PreparePopup(nullptr);
        Menu->exec(Table->viewport()->mapToGlobal(at));
    });

    RunNumberingDialog = [this](TMessageInp& dialog) {
        CenterOver(this, &dialog);
        return dialog.exec() == QDialog::Accepted;
    };
}

TFVL::~TFVL() = default;

QAction* TFVL::Command(TCommand command) const {
    return Commands[static_cast<std::size_t>(command)];
}

QLineEdit* TFVL::Edit(TColumn column, int row) const {
    const TRow& r = Rows.at(static_cast<std::size_t>(row));
    return column == TColumn::Number ? r.Number : r.Ddi;
}

QLineEdit* TFVL::NameEdit(int row) const {
    return Rows.at(static_cast<std::size_t>(row)).Name;
}

void TFVL::AfterReload() {
    // A single line can still collide with a service code, so the check runs for any count.
    CheckColumn(TColumn::Number);
    CheckColumn(TColumn::Ddi);
    FitToPage();
}

void TFVL::BuildRows() {
    ServiceCodes = ServiceCodeTexts(Image());
    PopupEdit = nullptr;
    for (const TRow& row : Rows) {
        delete row.Number;
        delete row.Ddi;
        delete row.Name;
    }
    Rows.clear();
    Table->setRowCount(0);
    for (auto& marks : Marked)
        marks.clear();
    const int count = static_cast<int>(Image().InternalLineCount());
    Table->setRowCount(count);
    for (int line = 0; line < count; ++line)
        AddRow(line);
    for (auto& marks : Marked)
        marks.assign(Rows.size(), false);
    // Row by row: number, DDI, name, then the next row's number.
    QLineEdit* previous = nullptr;
    for (const TRow& row : Rows)
        for (QLineEdit* edit : {row.Number, row.Ddi, row.Name}) {
            if (previous)
                QWidget::setTabOrder(previous, edit);
            previous = edit;
        }
    ApplyTypeTexts();
}

void TFVL::AddRow(int line) {
    const auto record = static_cast<std::size_t>(line);
    auto* port = new QTableWidgetItem(QString::number(line + 1));
    port->setFlags(Qt::ItemIsEnabled);
    port->setTextAlignment(Qt::AlignCenter);
    Table->setItem(line, PortColumn, port);
    auto* type = new QTableWidgetItem;
    type->setFlags(Qt::ItemIsEnabled);
    if (const auto colour = PortClassRow(PortClassOfLine(Image(), record)).Colour)
        type->setForeground(QColor::fromRgb(static_cast<QRgb>(*colour)));
    Table->setItem(line, TypeColumn, type);

    TRow row;
    row.Number = AddEdit(line, NumberColumn);
    row.Ddi = AddEdit(line, DdiColumn);
    row.Name = AddEdit(line, NameColumn);
    row.Name->setValidator(new TNameValidator(row.Name));
    BindRow<TTextBinding>(row.Number, TFieldRef{InternalLineNumber::Number, record});
    BindRow<TTextBinding>(row.Ddi, TFieldRef{InternalLineNumber::Ddi, record});
    // Names are open at every level.
    BindRow<TNameBinding>(row.Name, TFieldRef{InternalLine::Name, record}).Level = TInputLevel::EveryLevel;
    Rows.push_back(row);

    // The base loads the rows with their signals held: what the image showed is no edit.
    for (const TColumn column : {TColumn::Number, TColumn::Ddi}) {
        QLineEdit* edit = column == TColumn::Number ? row.Number : row.Ddi;
        edit->setValidator(new TSymbolValidator(static_cast<int>(LineNumberWidth), edit));
        connect(edit, &QLineEdit::textChanged, this, [this, column] { CheckColumn(column); });
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(edit, &QWidget::customContextMenuRequested, this, [this, edit](const QPoint& at) {
            PreparePopup(edit);
            Menu->exec(edit->mapToGlobal(at));
        });
    }
}

QLineEdit* TFVL::AddEdit(int row, int column) {
    auto* edit = new QLineEdit;
    edit->setFrame(false);
    edit->installEventFilter(this);
    Table->setCellWidget(row, column, edit);
    return edit;
}

void TFVL::CheckColumn(TColumn column) {
    std::vector<std::string> texts;
    texts.reserve(Rows.size());
    for (int row = 0; row < RowCount(); ++row)
        texts.push_back(Edit(column, row)->text().toStdString());
    // Numbers share the dialling plan with the service codes; DDI suffixes only with each other.
    const auto conflicts = column == TColumn::Number ? FindConflicts(texts, ServiceCodes) : FindConflicts(texts);
    auto& marks = Marked[static_cast<std::size_t>(column)];
    for (std::size_t row = 0; row < conflicts.size(); ++row) {
        if (marks[row] == conflicts[row])
            continue;
        marks[row] = conflicts[row];
        ShowConflict(Edit(column, static_cast<int>(row)), conflicts[row]);
    }
}

void TFVL::AfterStore() {
    Image().SortInternalLines();
}

void TFVL::Print(QPrinter& printer) {
    StoreInput();
    TDForm::Print(printer);
}

void TFVL::UpdateTexts() {
    TDForm::UpdateTexts();
    if (const QString caption = CommonText(InternalLineText::PageCaption); !caption.isEmpty())
        setWindowTitle(caption);
    TTranslator translator(Texts());
    const bool opened = Texts().OpenLanguageFile() == TProfileError::None;
    translator.TranslateMenu(Menu);
    QStringList headings;
    for (const THeading& heading : Headings) {
        const QString text = CommonText(heading.Tag);
        headings << (text.isEmpty() ? QString::fromUtf8(heading.Design) : text);
    }
    if (opened)
        Texts().CloseLanguageFile();
    Table->setHorizontalHeaderLabels(headings);
    ApplyTypeTexts();
    FitColumns();
    FitToPage();
}

void TFVL::ApplyTypeTexts() {
    for (int row = 0; row < RowCount(); ++row)
        if (QTableWidgetItem* item = Table->item(row, TypeColumn))
            item->setText(Text(PortClassRow(PortClassOfLine(Image(), static_cast<std::size_t>(row))).TextId));
}

void TFVL::FitColumns() {
    const QFontMetrics header = Table->horizontalHeader()->fontMetrics();
    const QFontMetrics cells = Table->fontMetrics();
    constexpr int Padding = 16;
    auto width = [&](int column, const QString& widest) {
        const QString heading = Table->horizontalHeaderItem(column) ? Table->horizontalHeaderItem(column)->text() : "";
        Table->setColumnWidth(column,
                              std::max(header.horizontalAdvance(heading), cells.horizontalAdvance(widest)) + Padding);
    };
    width(PortColumn, QStringLiteral("56"));
    QString widestType;
    for (const TPortClassRow& row : PortClasses)
        if (const QString text = Text(row.TextId); cells.horizontalAdvance(text) > cells.horizontalAdvance(widestType))
            widestType = text;
    width(TypeColumn, widestType);
    width(NumberColumn, QStringLiteral("0000"));
    width(DdiColumn, QStringLiteral("0000"));
    width(NameColumn, QString(static_cast<int>(LineNameWidth), QLatin1Char('N')));
    NameWidth = Table->columnWidth(NameColumn);
}

void TFVL::FitToPage() {
    // The fit starts from the names' own width each time, so a page that shrinks gets a
    // grid that shrinks with it; the names then take the room left beside the scroll bar.
    Table->setColumnWidth(NameColumn, NameWidth);
    FitGrid(Table, width() - Table->x() - 1, height() - Table->y() - 1);
    const int bar = Table->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn
                        ? Table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Table)
                        : 0;
    const int spare = Table->width() - 2 * Table->frameWidth() - bar - Table->horizontalHeader()->length();
    if (spare > 0)
        Table->setColumnWidth(NameColumn, NameWidth + spare);
}

void TFVL::resizeEvent(QResizeEvent* event) {
    TDForm::resizeEvent(event);
    FitToPage();
}

bool TFVL::eventFilter(QObject* watched, QEvent* event) {
    // The grid does not follow the focus of the edits it holds; a row reached by the keyboard
    // is scrolled into view here.
    if (event->type() == QEvent::FocusIn) {
        for (int row = 0; row < RowCount(); ++row) {
            const TRow& r = Rows[static_cast<std::size_t>(row)];
            if (watched == r.Number || watched == r.Ddi || watched == r.Name)
                Table->scrollTo(Table->model()->index(row, NumberColumn));
        }
    }
    return TDForm::eventFilter(watched, event);
}

void TFVL::PreparePopup(QLineEdit* over) {
    PopupEdit = nullptr;
    for (const TRow& row : Rows)
        if (over && (over == row.Number || over == row.Ddi))
            PopupEdit = over;
    // Every command changes numbers or DDI suffixes, which are the supervisor's.
    for (QAction* action : Commands)
        action->setEnabled(Editable());
    Command(TCommand::FromValue)->setEnabled(Editable() && PopupEdit);
}

void TFVL::RunCommand(TCommand command) {
    if (!Editable())
        return;
    for (const TRow& row : Rows) {
        switch (command) {
        case TCommand::NumbersToDdi:
            row.Ddi->setText(row.Number->text());
            break;
        case TCommand::DdiToNumbers:
            row.Number->setText(row.Ddi->text());
            break;
        case TCommand::ClearNumbers:
            row.Number->clear();
            break;
        case TCommand::ClearDdi:
            row.Ddi->clear();
            break;
        case TCommand::FromValue:
            break;
        }
    }
    if (command != TCommand::FromValue || !PopupEdit)
        return;
    for (int row = 0; row < RowCount(); ++row) {
        if (PopupEdit == Edit(TColumn::Number, row))
            return NumberFromValue(TColumn::Number, row);
        if (PopupEdit == Edit(TColumn::Ddi, row))
            return NumberFromValue(TColumn::Ddi, row);
    }
}

void TFVL::NumberFromValue(TColumn column, int row) {
    TNumberingRequest request;
    request.LineCount = RowCount();
    request.Row = row;
    request.LastPort = RowCount();
    request.Width = static_cast<int>(LineNumberWidth);
    if (const QTableWidgetItem* heading =
            Table->horizontalHeaderItem(column == TColumn::Number ? NumberColumn : DdiColumn))
        request.ColumnHeading = heading->text();
    request.FirstLine = QString::fromStdString(
        LineLabel(Edit(TColumn::Number, row)->text().toStdString(), static_cast<std::size_t>(row)));
    {
        TMessageInp dialog(this, Texts(), request);
        if (!RunNumberingDialog(dialog))
            return;
    }
    const int count = std::clamp(request.LastPort - row, 0, RowCount() - row);
    const TNumberingPlan plan = PlanNumbering(
        {request.Start.toStdString(), request.Prefix.toStdString(), request.SkipTens, static_cast<std::size_t>(count)},
        LineNumberWidth);
    // The dialog refuses a run that does not fit; a plan that still does not is left alone.
    if (plan.Result != TNumberingResult::Numbers)
        return;
    for (int k = 0; k < count; ++k)
        Edit(column, row + k)->setText(QString::fromStdString(plan.Numbers[static_cast<std::size_t>(k)]));
}

} // namespace zelvo
