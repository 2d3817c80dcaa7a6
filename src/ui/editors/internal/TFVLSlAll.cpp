/*
 * Builds one page holding every service control of an internal line, with a tab per line placed
 * below the block. The controls run from the flag bytes through the times and levels to the two
 * short-list parties. A four-entry popup acts on block 0, the line shown: it sets or clears every
 * flag box, copies the boxes and the shown party codes into the page's optional clipboard, or lays
 * a held copy back. ShowCommands runs after each reload, each command and before the menu opens.
 * It enables the entries only while a block exists, and Paste only once something has been copied.
 */
#include "editors/internal/TFVLSlAll.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QVBoxLayout>

#include "config/fields/InternalLineFields.h"
#include "config/fields/InternalLineFlags.h"
#include "editors/TLineBlocks.h"
#include "editors/internal/TPartyBinding.h"
#include "widgets/MenuCommands.h"

namespace zelvo {

namespace {

constexpr int CaptionText = 3940;
constexpr int FirstPartyText = 9770;

// Rows listed in TCommand order; Command looks the actions up by the enum's value.
constexpr std::array<TMenuCommandRow<TFVLSlAll::TCommand>, 4> CommandRows = {{
    {TFVLSlAll::TCommand::ClearAll, 3500, "Vynulovat vše"},
    {TFVLSlAll::TCommand::SetAll, 3501, "Nastavit vše"},
    {TFVLSlAll::TCommand::Copy, 3502, "Do clipboardu"},
    {TFVLSlAll::TCommand::Paste, 3503, "Z clipboardu"},
}};

// Sums the boxes of every flag byte at compile time. The assertion below ties that sum to
// FlagBoxCount, 81, the index of the first control after the boxes. A change in the byte list
// therefore fails the build until the TControl enum is moved to match.
constexpr int FlagBoxes() {
    int boxes = 0;
    for (const TFlagByte& flags : InternalLineFlagBytes)
        boxes += static_cast<int>(flags.Boxes);
    return boxes;
}
static_assert(FlagBoxes() == TFVLSlAll::FlagBoxCount);

} // namespace

TFVLSlAll::TFVLSlAll(QWidget* owner, TData& image, TNLS& texts)
    : TFlagListPage(owner, image, texts, CaptionText, "Vnitřní linky - Povolení služeb celkově") {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Three flag bytes a column, in byte order, and the last one with the numbers and parties
    // under it: four columns, so that the block is as wide as the page and scrolls only down.
    constexpr std::size_t bytesPerColumn = 3;
    // With three bytes a column, i % 3 == 0 starts a new column at bytes 0, 3, 6 and 9. Ten bytes
    // thus give four columns, the last holding byte 9 with the numbers and parties under it.
    for (std::size_t i = 0; i < InternalLineFlagBytes.size(); ++i)
        AddFlags(InternalLineFlagBytes[i], i % bytesPerColumn == 0);
    AddNumber(3902, "Čas přesměrování [s]", InternalLine::RedirectionTime);
    AddNumber(3903, "Čas nečinnosti [s]", InternalLine::IdleTime);
    AddNumber(3908, "Úroveň napojení", InternalLine::IntrusionLevel);
    AddNumber(3909, "Úroveň volání", InternalLine::CallingLevel);
    AddNumber(3911, "Úroveň v odd.", InternalLine::DepartmentLevel);
    // The short list: codes it lacks are kept, not cleared (the selector binding).
    AddParty(FirstPartyText, "Selektivní účastník 1", InternalLine::SelectiveParty1, false, TPartyList::Short);
    AddParty(FirstPartyText + 1, "Selektivní účastník 2", InternalLine::SelectiveParty2, false, TPartyList::Short);
    Lay(ColumnsWhereDeclared);
    // One line per tab, so block 0 is always the line on show, which the commands address.
    Blocks()->SetLinesPerTab(1);
    Blocks()->PlaceTabsBelow();

    Menu = new QMenu(this);
    Commands = AddMenuCommands(Menu, CommandRows, this, [this](TCommand command) { RunCommand(command); });
    // The boxes leave their context menu to the page.
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The entries are refreshed just before opening, so they match the current block count and
    // clipboard.
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        ShowCommands();
        Menu->exec(mapToGlobal(at));
    });
}

QAction* TFVLSlAll::Command(TCommand command) const {
    return Commands[static_cast<std::size_t>(command)];
}

void TFVLSlAll::AfterReload() {
    ShowCommands();
}

void TFVLSlAll::ShowCommands() {
    // With no lines loaded there is no block 0, so every entry is disabled.
    const bool shown = Blocks()->Count() > 0;
    for (QAction* command : Commands)
        command->setEnabled(shown);
    Command(TCommand::Paste)->setEnabled(shown && Clipboard.has_value());
}

void TFVLSlAll::RunCommand(TCommand command) {
    // Guards block 0: every branch below addresses it without checking.
    if (Blocks()->Count() == 0)
        return;
    switch (command) {
    case TCommand::ClearAll:
    case TCommand::SetAll:
        // Every box: the one its line does not use is not stored.
        for (int box = 0; box < FlagBoxCount; ++box)
            Blocks()->Check(0, box)->setChecked(command == TCommand::SetAll);
        break;
    case TCommand::Copy: {
        // Parties starts zeroed and both slots are overwritten below.
        TClipboard copied{{}, {}};
        for (int box = 0; box < FlagBoxCount; ++box)
            copied.Flags.push_back(Blocks()->Check(0, box)->isChecked());
        for (std::size_t p = 0; p < copied.Parties.size(); ++p)
            copied.Parties[p] = PartyBindings()[p]->ShownCode();
        Clipboard = std::move(copied);
        break;
    }
    case TCommand::Paste:
        // RunCommand is public and can be reached while Paste is disabled, so an empty clipboard
        // is checked here too.
        if (!Clipboard)
            return;
        for (int box = 0; box < FlagBoxCount; ++box)
            Blocks()->Check(0, box)->setChecked(Clipboard->Flags[static_cast<std::size_t>(box)]);
        for (std::size_t p = 0; p < Clipboard->Parties.size(); ++p)
            PartyBindings()[p]->ShowCode(Clipboard->Parties[p]);
        break;
    }
    // After a Copy the clipboard holds a value, so this call enables Paste.
    ShowCommands();
}

void TFVLSlAll::UpdateTexts() {
    TFlagListPage::UpdateTexts();
    // When text 3940 is empty, the current title is kept.
    if (const QString caption = CommonText(CaptionText); !caption.isEmpty())
        setWindowTitle(caption);
}

} // namespace zelvo
