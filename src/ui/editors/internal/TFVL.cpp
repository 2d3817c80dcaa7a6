/*
 * The internal lines page: one grid row per internal line, with port, coloured type, number, DDI
 * and name. Numbers and DDI are checked for conflicts as they change, and a context menu offers
 * bulk commands. BuildRows rebuilds the rows, binds the three edits, resets the conflict marks and
 * chains the tab order. AfterReload rechecks both columns, and UpdateTexts recaptions and refits
 * the grid. Marked records, per checked column, which rows are currently shown red, so only the
 * rows whose state flips are repainted. PreparePopup runs before every menu so that PopupEdit and
 * the enabled commands match the place clicked.
 */
#include "editors/internal/TFVL.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <algorithm>

#include "config/TData.h"
#include "config/fields/InternalLineFields.h"
#include "editors/Bindings.h"
#include "editors/TLineGrid.h"
#include "editors/TNameValidator.h"
#include "editors/TSymbolValidator.h"
#include "editors/internal/LineLabel.h"
#include "editors/internal/NumberConflicts.h"
#include "editors/internal/Numbering.h"
#include "editors/internal/PortClass.h"
#include "editors/internal/TMessageInp.h"
#include "text/TNLS.h"
#include "widgets/CenterOver.h"
#include "widgets/MenuCommands.h"
#include "widgets/TModals.h"
#include "widgets/TTranslator.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace {

// The enumerators follow the order of the grid's columns from left to right.
enum Column : int { PortColumn, TypeColumn, NumberColumn, DdiColumn, NameColumn, ColumnCount };

// The page's tag; its grid headings' captions in section "Common" (headings carry no tag).
constexpr int PageCaption = 3000;
constexpr int PortHeading = 3006;
constexpr int TypeHeading = 1411;
constexpr int NumberHeading = 1302;
constexpr int DdiHeading = 3002;
constexpr int NameHeading = 3003;

// Each row gives a command, the id of its menu text and its design-time caption.
constexpr std::array<TMenuCommandRow<TFVL::TCommand>, 5> CommandRows = {{
    {TFVL::TCommand::NumbersToDdi, 3000, "Čísla do provoleb"},
    {TFVL::TCommand::DdiToNumbers, 3001, "Provolby do čísel"},
    {TFVL::TCommand::FromValue, 3005, "Od hodnoty"},
    {TFVL::TCommand::ClearNumbers, 3003, "Smazat čísla"},
    {TFVL::TCommand::ClearDdi, 3004, "Smazat provolby"},
}};

std::vector<TLineColumn> LineColumns() {
    // The port column is sized for "56" and centred. The name column is sized for LineNameWidth
    // capital N's.
    return {
        {PortHeading, "Port", false, QStringLiteral("56"), true},
        {TypeHeading, "Typ", false, QString(), false}, // widest: the language's type names
        {NumberHeading, "Číslo", true, QStringLiteral("0000"), false},
        {DdiHeading, "Provolba", true, QStringLiteral("0000"), false},
        {NameHeading, "Jméno", true, QString(static_cast<int>(LineNameWidth), QLatin1Char('N')), false},
    };
}

void ShowConflict(QLineEdit* edit, bool conflict) {
    // Red only where the edit can be used: a locked edit keeps the grey of the disabled palette,
    // so that a colour never suggests that it can be corrected there.
    QPalette palette;
    // A cleared conflict gets the default palette back. The Disabled group is never set to red.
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
    SetTag(this, PageCaption);

    // The names take the room the other columns leave.
    Lines = new TLineGrid(this, LineColumns(), NameColumn);

    Menu = new QMenu(this);
    Commands = AddMenuCommands(Menu, CommandRows, this, [this](TCommand command) { RunCommand(command); });
    QTableWidget* table = Lines->View();
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu over the grid's empty area passes no edit, which leaves FromValue disabled.
    connect(table, &QWidget::customContextMenuRequested, this, [this, table](const QPoint& at) {
        PreparePopup(nullptr);
        Menu->exec(table->viewport()->mapToGlobal(at));
    });
}

TFVL::~TFVL() = default;

QAction* TFVL::Command(TCommand command) const {
    return Commands[static_cast<std::size_t>(command)];
}

int TFVL::RowCount() const {
    return Lines->RowCount();
}
QTableWidget* TFVL::Grid() const {
    return Lines->View();
}

QLineEdit* TFVL::Edit(TColumn column, int row) const {
    // Any column other than Number maps to the DDI column.
    return Lines->Edit(row, column == TColumn::Number ? NumberColumn : DdiColumn);
}

QLineEdit* TFVL::NameEdit(int row) const {
    return Lines->Edit(row, NameColumn);
}

void TFVL::AfterReload() {
    // A single line can still collide with a service code, so the check runs for any count.
    CheckColumn(TColumn::Number);
    CheckColumn(TColumn::Ddi);
    Lines->FitToPage();
}

void TFVL::BuildRows() {
    // The service codes are read once per build; CheckColumn compares the numbers against them.
    ServiceCodes = ServiceCodeTexts(Image());
    // Rebuild deletes the old edits, so a remembered popup edit would be left dangling.
    PopupEdit = nullptr;
    // The marks are cleared before the rows are made and then set to false for every row. New
    // edits start with the default palette, so "not marked" matches what they show.
    for (auto& marks : Marked)
        marks.clear();
    const int count = static_cast<int>(Image().InternalLineCount());
    Lines->Rebuild(count);
    for (int line = 0; line < count; ++line)
        AddRow(line);
    for (auto& marks : Marked)
        marks.assign(static_cast<std::size_t>(count), false);
    // Row by row: number, DDI, name, then the next row's number.
    Lines->ChainTabOrder();
    // The type texts can only be set once the rows exist.
    ApplyTypeTexts();
}

void TFVL::AddRow(int line) {
    const auto record = static_cast<std::size_t>(line);
    // The port shown is the record plus one, so record 0 appears as "1".
    Lines->SetLabel(line, PortColumn, QString::number(line + 1));
    // The type cell gets its port-class colour now; its text comes from ApplyTypeTexts.
    Lines->SetLabel(line, TypeColumn, {}, PortClassRow(PortClassOfLine(Image(), record)).Colour);
    QLineEdit* number = Lines->Edit(line, NumberColumn);
    QLineEdit* ddi = Lines->Edit(line, DdiColumn);
    QLineEdit* name = Lines->Edit(line, NameColumn);
    name->setValidator(new TNameValidator(name));
    BindRow<TTextBinding>(number, TFieldRef{InternalLineNumber::Number, record});
    BindRow<TTextBinding>(ddi, TFieldRef{InternalLineNumber::Ddi, record});
    // Names are open at every level.
    BindRow<TNameBinding>(name, TFieldRef{InternalLine::Name, record}).Level = TInputLevel::EveryLevel;

    // The base loads the rows with their signals held: what the image showed is no edit.
    for (const TColumn column : {TColumn::Number, TColumn::Ddi}) {
        QLineEdit* edit = column == TColumn::Number ? number : ddi;
        edit->setValidator(new TSymbolValidator(static_cast<int>(LineNumberWidth), edit));
        // Any change rechecks the whole column, because one edit can create or clear a conflict in
        // another row.
        connect(edit, &QLineEdit::textChanged, this, [this, column] { CheckColumn(column); });
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(edit, &QWidget::customContextMenuRequested, this, [this, edit](const QPoint& at) {
            PreparePopup(edit);
            Menu->exec(edit->mapToGlobal(at));
        });
    }
}

void TFVL::CheckColumn(TColumn column) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(RowCount()));
    // The texts are gathered in row order, so the index of each conflict is the row it belongs to.
    for (int row = 0; row < RowCount(); ++row)
        texts.push_back(Edit(column, row)->text().toStdString());
    // Numbers share the dialling plan with the service codes; DDI suffixes only with each other.
    const auto conflicts = column == TColumn::Number ? FindConflicts(texts, ServiceCodes) : FindConflicts(texts);
    auto& marks = Marked[static_cast<std::size_t>(column)];
    // Only flipped rows are repainted. A row that becomes a duplicate of another turns both rows'
    // marks to true and repaints both.
    for (std::size_t row = 0; row < conflicts.size(); ++row) {
        if (marks[row] == conflicts[row])
            continue;
        marks[row] = conflicts[row];
        ShowConflict(Edit(column, static_cast<int>(row)), conflicts[row]);
    }
}

void TFVL::AfterStore() {
    // The image's internal lines are sorted once the edits have been stored.
    Image().SortInternalLines();
}

void TFVL::Print(QPrinter& printer) {
    // The input is stored first, so the printout shows what the edits hold.
    StoreInput();
    TDForm::Print(printer);
}

void TFVL::UpdateTexts() {
    TDForm::UpdateTexts();
    if (const QString caption = CommonText(PageCaption); !caption.isEmpty())
        setWindowTitle(caption);
    // The language file is opened only for the headings, and it is closed only if this call opened
    // it.
    const bool opened = Texts().OpenLanguageFile() == TProfileError::None;
    Lines->ApplyHeadings(Texts());
    if (opened)
        Texts().CloseLanguageFile();
    ApplyTypeTexts();
    // Widths are measured after the headings and the type texts are in place, and the grid is
    // fitted after the widths.
    Lines->FitColumns();
    Lines->FitToPage();
}

void TFVL::ApplyTypeTexts() {
    QString widest;
    const QFontMetrics cells = Lines->View()->fontMetrics();
    // The widest type name is chosen by pixel width over every port class, so the column fits any
    // of them in the current language.
    for (const TPortClassRow& row : PortClasses)
        if (const QString text = Text(row.TextId); cells.horizontalAdvance(text) > cells.horizontalAdvance(widest))
            widest = text;
    Lines->SetWidest(TypeColumn, widest);
    for (int row = 0; row < RowCount(); ++row)
        Lines->SetLabel(row, TypeColumn,
                        Text(PortClassRow(PortClassOfLine(Image(), static_cast<std::size_t>(row))).TextId));
}

void TFVL::resizeEvent(QResizeEvent* event) {
    TDForm::resizeEvent(event);
    Lines->FitToPage();
}

void TFVL::PreparePopup(QLineEdit* over) {
    PopupEdit = nullptr;
    // PopupEdit is set only when the clicked edit is the number or DDI edit of some row.
    for (int row = 0; row < RowCount(); ++row)
        if (over && (over == Edit(TColumn::Number, row) || over == Edit(TColumn::Ddi, row)))
            PopupEdit = over;
    // Every command changes numbers or DDI suffixes, which are the supervisor's.
    for (QAction* action : Commands)
        action->setEnabled(Editable());
    // FromValue also needs an edit to start from.
    Command(TCommand::FromValue)->setEnabled(Editable() && PopupEdit);
}

void TFVL::RunCommand(TCommand command) {
    // Editable is checked again here, not only when the menu is prepared.
    if (!Editable())
        return;
    // Each row's texts are set through the edits, so textChanged fires and the conflict marks
    // follow each change. FromValue does nothing in this loop.
    for (int row = 0; row < RowCount(); ++row) {
        QLineEdit* number = Edit(TColumn::Number, row);
        QLineEdit* ddi = Edit(TColumn::Ddi, row);
        switch (command) {
        case TCommand::NumbersToDdi:
            ddi->setText(number->text());
            break;
        case TCommand::DdiToNumbers:
            number->setText(ddi->text());
            break;
        case TCommand::ClearNumbers:
            number->clear();
            break;
        case TCommand::ClearDdi:
            ddi->clear();
            break;
        case TCommand::FromValue:
            break;
        }
    }
    if (command != TCommand::FromValue || !PopupEdit)
        return;
    // This finds the row and column of the edit the menu was opened over.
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
    // By default the last port is the last row, so the run reaches the end of the grid.
    request.LastPort = RowCount();
    request.Width = static_cast<int>(LineNumberWidth);
    if (const QTableWidgetItem* heading =
            Grid()->horizontalHeaderItem(column == TColumn::Number ? NumberColumn : DdiColumn))
        request.ColumnHeading = heading->text();
    request.FirstLine = QString::fromStdString(
        LineLabel(Edit(TColumn::Number, row)->text().toStdString(), static_cast<std::size_t>(row)));
    {
        TMessageInp dialog(this, Texts(), request);
        CenterOver(this, &dialog);
        if (TModals::Run(dialog) != QDialog::Accepted)
            return;
    }
    // The count is LastPort minus the row, clamped to the rows that are left. With 10 rows, row 3
    // and LastPort 10, 7 numbers are written to rows 3 to 9.
    const int count = std::clamp(request.LastPort - row, 0, RowCount() - row);
    const TNumberingPlan plan = PlanNumbering(
        {request.Start.toStdString(), request.Prefix.toStdString(), request.SkipTens, static_cast<std::size_t>(count)},
        LineNumberWidth);
    // The dialog refuses a run that does not fit; a plan that still does not is left alone.
    if (plan.Result != TNumberingResult::Numbers)
        return;
    // Each number goes through setText, so conflict checks run as the numbers are written.
    for (int k = 0; k < count; ++k)
        Edit(column, row + k)->setText(QString::fromStdString(plan.Numbers[static_cast<std::size_t>(k)]));
}

} // namespace zelvo
