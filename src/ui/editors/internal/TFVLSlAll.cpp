#include "editors/internal/TFVLSlAll.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QVBoxLayout>

#include "config/DoorPhones.h"
#include "config/fields/InternalLineFields.h"
#include "config/fields/InternalLineFlags.h"
#include "editors/TLineBlocks.h"
#include "editors/internal/InternalLineFlagRows.h"
#include "editors/internal/LineLabels.h"
#include "editors/internal/TPartyBinding.h"
#include "widgets/TTranslator.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace {

constexpr int CaptionText = 3940;
constexpr int FirstPartyText = 9770;

struct TCommandRow {
    TFVLSlAll::TCommand Command;
    int Tag; // section Menu
    const char* Design;
};

constexpr std::array<TCommandRow, 4> CommandRows = {{
    {TFVLSlAll::TCommand::ClearAll, 3500, "Vynulovat vše"},
    {TFVLSlAll::TCommand::SetAll, 3501, "Nastavit vše"},
    {TFVLSlAll::TCommand::Copy, 3502, "Do clipboardu"},
    {TFVLSlAll::TCommand::Paste, 3503, "Z clipboardu"},
}};

constexpr int FlagBoxes() {
    int boxes = 0;
    for (const TFlagByte& flags : InternalLineFlagBytes)
        boxes += static_cast<int>(flags.Boxes);
    return boxes;
}
static_assert(FlagBoxes() == TFVLSlAll::FlagBoxCount);

// The byte-36 box that stands for bit 4 on a door-phone line, and its twin for the others.
constexpr int FlagBoxBefore(const TFlagByte& wanted) {
    int boxes = 0;
    for (const TFlagByte& flags : InternalLineFlagBytes) {
        if (flags.Byte.Offset == wanted.Byte.Offset)
            return boxes;
        boxes += static_cast<int>(flags.Boxes);
    }
    return boxes;
}
constexpr int DoorPhoneBox =
    FlagBoxBefore(InternalLineFlag::Permissions8) + static_cast<int>(InternalLineFlag::DoorPhoneBox);
constexpr int OtherLineBox =
    FlagBoxBefore(InternalLineFlag::Permissions8) + static_cast<int>(InternalLineFlag::OtherLineBox);

// Three flag bytes a column, in byte order, and the last one with the numbers and parties
// under it: four columns, so that the block is as wide as the page and scrolls only down.
std::vector<TFormRow> BlockRows() {
    constexpr TInputLevel open = TInputLevel::EveryLevel;
    constexpr std::size_t bytesPerColumn = 3;
    std::vector<TFormRow> rows;
    for (std::size_t i = 0; i < InternalLineFlagBytes.size(); ++i) {
        std::vector<TFormRow> boxes = InternalLineFlagRows(InternalLineFlagBytes[i], open);
        boxes.front().NewColumn = i % bytesPerColumn == 0;
        rows.insert(rows.end(), boxes.begin(), boxes.end());
    }
    rows.insert(
        rows.end(),
        {
            {3902, "Čas přesměrování [s]", TFormKind::Number, InternalLine::RedirectionTime, {}, open},
            {3903, "Čas nečinnosti [s]", TFormKind::Number, InternalLine::IdleTime, {}, open},
            {3908, "Úroveň napojení", TFormKind::Number, InternalLine::IntrusionLevel, {}, open},
            {3909, "Úroveň volání", TFormKind::Number, InternalLine::CallingLevel, {}, open},
            {3911, "Úroveň v odd.", TFormKind::Number, InternalLine::DepartmentLevel, {}, open},
            // Bound by the page as party selectors.
            {FirstPartyText, "Selektivní účastník 1", TFormKind::Selector, InternalLine::SelectiveParty1, {}, open},
            {FirstPartyText + 1, "Selektivní účastník 2", TFormKind::Selector, InternalLine::SelectiveParty2, {}, open},
        });
    return rows;
}

} // namespace

TFVLSlAll::TFVLSlAll(QWidget* owner, TData& image, TNLS& texts) : TDForm(owner, image, texts) {
    setWindowTitle(QString::fromUtf8("Vnitřní linky - Povolení služeb celkově"));
    SetTag(this, CaptionText);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Columns begin only where a row says so.
    const std::vector<TFormRow> rows = BlockRows();
    Lines = new TLineBlocks(this, rows, static_cast<int>(rows.size()));
    Lines->SetLinesPerTab(1);
    Lines->PlaceTabsBelow();

    Menu = new QMenu(this);
    for (const TCommandRow& row : CommandRows) {
        QAction* action = Menu->addAction(QString::fromUtf8(row.Design));
        SetTag(action, row.Tag);
        const TCommand command = row.Command;
        connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
        Commands[static_cast<std::size_t>(command)] = action;
    }
    // The boxes leave their context menu to the page.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        ShowCommands();
        Menu->exec(mapToGlobal(at));
    });
}

QAction* TFVLSlAll::Command(TCommand command) const {
    return Commands[static_cast<std::size_t>(command)];
}

void TFVLSlAll::BuildRows() {
    Parties = {};
    Lines->SetLines(InternalLineBlocks(Image()));
    const std::vector<TFormRow>& declared = Lines->Controls();
    for (int block = 0; block < Lines->Count(); ++block) {
        const std::size_t record = Lines->LineRecord(block);
        std::array<TBinding*, ControlCount> bound{};
        for (int c = 0; c < ControlCount; ++c) {
            QWidget* control = Lines->Control(block, c);
            const TFormRow& row = declared[static_cast<std::size_t>(c)];
            if (c == FirstParty || c == SecondParty) {
                // The short list: codes it lacks are kept, not cleared (the selector binding).
                TPartyBinding& party = BindRow<TPartyBinding>(Lines->Selector(block, c), TFieldRef{row.Field, record},
                                                              Image(), Texts(), TPartyList::Short);
                party.Level = row.Level;
                Parties[static_cast<std::size_t>(c - FirstParty)] = &party;
                continue;
            }
            bound[static_cast<std::size_t>(c)] = &BindRowAs(control, row, record);
        }
        // Bit 4 of byte 36 means one service on a door-phone line and another elsewhere.
        MakeAlternatives(*bound[static_cast<std::size_t>(DoorPhoneBox)], *bound[static_cast<std::size_t>(OtherLineBox)],
                         [this, record] { return IsDoorPhoneLine(Image(), record); });
    }
}

void TFVLSlAll::AfterReload() {
    ShowCommands();
}

void TFVLSlAll::ShowCommands() {
    const bool shown = Lines->Count() > 0;
    for (const TCommandRow& row : CommandRows)
        Command(row.Command)->setEnabled(shown);
    Command(TCommand::Paste)->setEnabled(shown && Clipboard.has_value());
}

void TFVLSlAll::RunCommand(TCommand command) {
    if (Lines->Count() == 0)
        return;
    switch (command) {
    case TCommand::ClearAll:
    case TCommand::SetAll:
        // Every box: the one its line does not use is not stored.
        for (int box = 0; box < FlagBoxCount; ++box)
            Lines->Check(0, box)->setChecked(command == TCommand::SetAll);
        break;
    case TCommand::Copy: {
        TClipboard copied{{}, {}};
        for (int box = 0; box < FlagBoxCount; ++box)
            copied.Flags.push_back(Lines->Check(0, box)->isChecked());
        for (std::size_t p = 0; p < Parties.size(); ++p)
            copied.Parties[p] = Parties[p]->ShownCode();
        Clipboard = std::move(copied);
        break;
    }
    case TCommand::Paste:
        if (!Clipboard)
            return;
        for (int box = 0; box < FlagBoxCount; ++box)
            Lines->Check(0, box)->setChecked(Clipboard->Flags[static_cast<std::size_t>(box)]);
        for (std::size_t p = 0; p < Parties.size(); ++p)
            Parties[p]->ShowCode(Clipboard->Parties[p]);
        break;
    }
    ShowCommands();
}

void TFVLSlAll::UpdateTexts() {
    TDForm::UpdateTexts();
    if (const QString caption = CommonText(CaptionText); !caption.isEmpty())
        setWindowTitle(caption);
    TTranslator translator(Texts());
    const bool opened = Texts().OpenLanguageFile() == TProfileError::None;
    translator.TranslateMenu(Menu);
    if (opened)
        Texts().CloseLanguageFile();
}

} // namespace zelvo
