// The main window's menu bar, toolbar and the rules that enable their commands.
#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPrintDialog>
#include <QStyle>
#include <QToolBar>
#include <algorithm>
#include <functional>

#include "app/MainMenuTable.h"
#include "app/TMainForm.h"
#include "config/TData.h"
#include "config/TKonfigurace.h"
#include "link/TLinkDriver.h"
#include "widgets/ApplicationPrinter.h"
#include "widgets/TModals.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace {

// Minimised document windows line up along the bottom of the frame.
void ArrangeIcons(QMdiArea* area) {
    // Only minimised windows take room: with two minimised windows 160 and 120 wide, they land at
    // x 0 and 160, each with its bottom on the viewport's bottom edge.
    int left = 0;
    for (QMdiSubWindow* window : area->subWindowList()) {
        if (!window->isMinimized())
            continue;
        const QSize size = window->minimumSizeHint();
        window->move(left, area->viewport()->height() - size.height());
        left += size.width();
    }
}

} // namespace

// Entries are handled in table order, so a submenu must come before anything inside it, because
// children find their parent in the menus map filled as submenus are made.
void TMainForm::BuildMenus() {
    // Commands are keyed by menu tag; an item whose tag has no command here gets no action at all.
    const std::map<int, std::function<void()>> commands = {
        {101, [this] { NewConfiguration(); }},
        {102, [this] { Open(); }},
        {103, [this] { Mdi->closeActiveSubWindow(); }},
        {104,
         [this] {
             // With no active configuration window, Save does nothing.
             if (TKonfigurace* window = ActiveConfiguration())
                 SaveWindow(*window);
         }},
        {105,
         [this] {
             if (TKonfigurace* window = ActiveConfiguration())
                 SaveWindowAs(*window);
         }},
        {107, [this] { FactoryValues(); }},
        {112, [this] { OpenOlderFile(); }},
        {117, [this] { PrintActive(); }},
        {108, [this] { Import(); }},
        {109, [this] { Export(); }},
        {118, [this] { CompareConfigurations(); }},
        {115, [this] { FileResetClick(); }},
        {172, [this] { FileSynchroClick(); }},
        {173, [this] { SpeedButtonUploadClick(false); }},
        {174, [this] { SpeedButtonUploadClick(true); }},
        {175, [this] { BootFLASHClick(); }},
        {176, [this] { FileResetBOOTClick(); }},
        {171, [this] { FileHexClick(); }},
        {114, [this] { FileUploadISDNClick(); }},
        {116, [this] { FileTraceClick(); }},
        {125, [this] { FilePBXClick(); }},
        {126, [this] { ModemOfflineClick(); }},
        {127, [this] { ShowSiteHistory(QString::fromStdString(Site.File.string())); }},
        {160,
         [this] {
             // The printer setup dialog works on the shared application printer; its result is not
             // used.
             QPrintDialog dialog(&ApplicationPrinter(), this);
             TModals::Run(dialog);
         }},
        {170, [this] { close(); }},
        {201, [this] { Mdi->cascadeSubWindows(); }},
        {202, [this] { Mdi->tileSubWindows(); }},
        {203, [this] { ArrangeIcons(Mdi); }},
        {301, [this] { ChooseCommunicationDevice(); }},
        {401, [this] { ShowHelp(QStringLiteral("index.html")); }},
        {402, [this] { ShowHelp(QStringLiteral("search.html")); }},
        {403, [this] { ShowHelp(QStringLiteral("using.html")); }},
        {404, [this] { ShowAbout(); }},
    };
    // The Isdn, Pbx and K7 settings decide which optional entries are built.
    const TSettings::TMainWindow& options = Config->Main;
    std::map<int, QMenu*> menus;
    for (const TMenuEntry& entry : MainMenuEntries()) {
        if (!MenuEntryShown(entry, options.Isdn, options.Pbx, options.K7))
            continue;
        // An entry whose parent was never built, because its option hid it or it had no items yet,
        // is skipped, so hiding a submenu drops everything beneath it.
        QMenu* parent = entry.Parent ? menus[entry.Parent] : nullptr;
        if (entry.Parent && !parent)
            continue;
        const QString caption = QString::fromUtf8(entry.Caption);
        switch (entry.Kind) {
        case TMenuKind::Submenu: {
            QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
            // The submenu is stored under its tag both for its children and in Actions, so
            // UpdateMenuItems can reach it by tag like any item.
            SetTag(menu->menuAction(), entry.Tag);
            menus[entry.Tag] = menu;
            Actions[entry.Tag] = menu->menuAction();
            break;
        }
        case TMenuKind::Separator:
            parent->addSeparator();
            break;
        case TMenuKind::Item: {
            const auto command = commands.find(entry.Tag);
            if (command == commands.end())
                break; // its command comes with a later part of the program
            // The design-time caption is set here and is later replaced through the tag.
            QAction* action = parent->addAction(caption, this, command->second);
            // An empty shortcut string means none, so Shortcut is read without a null check and
            // must never be null.
            if (*entry.Shortcut)
                action->setShortcut(QKeySequence(QString::fromUtf8(entry.Shortcut)));
            SetTag(action, entry.Tag);
            // Actions maps each tag to its action; BuildToolBar and UpdateMenuItems look items up
            // there.
            Actions[entry.Tag] = action;
            break;
        }
        }
    }
    // The language items have no text id: their captions are the codes.
    LanguageGroup = new QActionGroup(this);
    // Exclusive: checking one language unchecks the others.
    LanguageGroup->setExclusive(true);
    for (const char* code : LanguageCodes) {
        // The language items go into the submenu with tag 304.
        QAction* item = menus[304]->addAction(QString::fromLatin1(code));
        item->setCheckable(true);
        SetTag(item, 0);
        LanguageGroup->addAction(item);
        // SetLanguage receives the caption, so these captions must stay the bare codes.
        connect(item, &QAction::triggered, this, [this, item] { SetLanguage(item->text()); });
    }
    // Submenus whose items all come later would open empty: they wait for their items. A
    // submenu holding only such submenus is empty too, so this runs until nothing changes.
    for (bool hidden = true; hidden;) {
        // Each pass hides any visible submenu whose actions are all separators or hidden, which
        // includes a submenu with no actions at all. The map is ordered by tag: if submenu 10
        // holds only submenu 20, and 20's items were all skipped, the first pass hides 20, the
        // second hides 10, and the third changes nothing and ends the loop.
        hidden = false;
        for (auto& [tag, menu] : menus) {
            const QList<QAction*> items = menu->actions();
            if (menu->menuAction()->isVisible() && std::all_of(items.begin(), items.end(), [](QAction* a) {
                    return a->isSeparator() || !a->isVisible();
                })) {
                menu->menuAction()->setVisible(false);
                hidden = true;
            }
        }
    }
}

// This must run after BuildMenus, since ordinary buttons mirror the menu actions found in Actions
// by command tag. Each button is then stored in Actions under its hint tag, apart from its menu
// item.
void TMainForm::BuildToolBar() {
    Tools = addToolBar(QStringLiteral("Zelvo"));
    Tools->setObjectName(QStringLiteral("MainToolBar"));
    Tools->setMovable(false);
    // Icons are keyed by command tag; a command without an icon gets a text-only button.
    const std::map<int, QStyle::StandardPixmap> icons = {{101, QStyle::SP_FileIcon},
                                                         {102, QStyle::SP_DialogOpenButton},
                                                         {104, QStyle::SP_DialogSaveButton},
                                                         {105, QStyle::SP_DriveFDIcon},
                                                         {117, QStyle::SP_FileDialogDetailedView},
                                                         {108, QStyle::SP_ArrowDown},
                                                         {109, QStyle::SP_ArrowUp},
                                                         {401, QStyle::SP_DialogHelpButton},
                                                         {404, QStyle::SP_MessageBoxInformation},
                                                         {170, QStyle::SP_DialogCloseButton},
                                                         {301, QStyle::SP_DriveNetIcon},
                                                         {116, QStyle::SP_FileDialogInfoView},
                                                         {115, QStyle::SP_BrowserReload},
                                                         {173, QStyle::SP_DriveHDIcon}};
    for (const TToolEntry& entry : ToolBarEntries()) {
        // The marker entry becomes four checkable buttons between separators, in
        // ToolBarLanguageOrder. They are not in LanguageGroup, so UpdateMenuItems checks them
        // through their property instead.
        if (entry.Command == LanguageButtons) {
            Tools->addSeparator();
            for (const char* code : ToolBarLanguageOrder) {
                QAction* button = Tools->addAction(QString::fromLatin1(code));
                button->setCheckable(true);
                button->setProperty("languageButton", QString::fromLatin1(code));
                connect(button, &QAction::triggered, this, [this, button] { SetLanguage(button->text()); });
            }
            Tools->addSeparator();
            continue;
        }
        if (entry.HintTag == 4009) { // Change user: a button of its own
            QAction* button = Tools->addAction(QStringLiteral("Uživatel"), this, [this] { ChangeUser(); });
            button->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
            SetTag(Tools->widgetForAction(button), entry.HintTag);
            // Stored under 4009 so UpdateMenuItems can enable it only while a configuration is
            // open.
            Actions[entry.HintTag] = button;
            continue;
        }
        if (entry.Command == 0 && (entry.HintTag == ModemOnlineButton || entry.HintTag == ModemOfflineButton)) {
            // Their hints and pictures follow the connection (UpdateMenuItems), so they carry
            // no tag for the translator.
            const bool online = entry.HintTag == ModemOnlineButton;
            // One lambda serves both buttons; the captured flag picks the handler.
            QAction* button = Tools->addAction(QStringLiteral("Modem"), this, [this, online] {
                if (online)
                    ModemOnlineClick();
                else
                    ModemOfflineClick();
            });
            // Stored under the hint tags 8001 and 8003, which UpdateMenuItems uses to swap their
            // hints and icons.
            Actions[entry.HintTag] = button;
            continue;
        }
        // A button whose menu item was not built is skipped, so no button stands without a
        // command.
        const auto command = Actions.find(entry.Command);
        if (entry.Command == 0 || command == Actions.end())
            continue; // the button's command comes with a later part of the program
        // The caption is copied from the menu action's text at this point only.
        QAction* button = Tools->addAction(command->second->text());
        if (const auto icon = icons.find(entry.Command); icon != icons.end())
            button->setIcon(style()->standardIcon(icon->second));
        // Pressing the button triggers the menu action, so both run the same command; their
        // enabled states are set separately in UpdateMenuItems.
        connect(button, &QAction::triggered, command->second, &QAction::trigger);
        // The button's hint is its own tag's, in section "CommonHint".
        SetTag(Tools->widgetForAction(button), entry.HintTag);
        Actions[entry.HintTag] = button;
    }
}

// Returns null for any tag that was never built, so every caller must check before use.
QAction* TMainForm::Action(int tag) const {
    const auto found = Actions.find(tag);
    return found == Actions.end() ? nullptr : found->second;
}

// Recomputes enabled states from whether configuration windows are open, the active window's ISDN
// channels, the modem flags and the driver's link. Tags that were not built are passed over by
// enable.
void TMainForm::UpdateMenuItems() {
    const bool open = !ConfigurationWindows().isEmpty();
    const TKonfigurace* active = ActiveConfiguration();
    // A modem site whose link is not held blocks the buttons that read or write the exchange.
    const bool modemBlocks = ModemSite && HoldFlags == 0;
    // Image() is not const, hence the cast to ask the active window about its ISDN channels.
    const bool activeHasIsdn = active && const_cast<TKonfigurace*>(active)->Image().HasIsdnChannels();
    auto enable = [&](int tag, bool enabled) {
        if (QAction* action = Action(tag))
            action->setEnabled(enabled);
    };
    enable(4004, !modemBlocks);
    enable(4005, open && !modemBlocks);
    enable(4021, open && activeHasIsdn);
    // Choosing a device, and button 4014, are allowed only while the driver's link is closed.
    enable(4014, !Driver->IsOpen());
    enable(301, !Driver->IsOpen());
    for (int tag : {4008, 4009, 4003, 4002, 103, 107, 104, 105, 117})
        enable(tag, open);
    enable(201, open);
    enable(202, open);
    enable(203, open);
    enable(114, open && activeHasIsdn);
    const bool siteSelected = !Site.Name.empty();
    // Only bit 0 of HoldFlags counts as held for these two commands.
    const bool held = HoldFlags & 1;
    enable(4020, !held);
    enable(125, !held);
    enable(127, siteSelected);
    // Going online needs a modem site and a selected site; the offline button needs only a
    // selected site.
    enable(ModemOnlineButton, ModemSite && siteSelected);
    enable(ModemOfflineButton, siteSelected);
    if (QAction* online = Action(ModemOnlineButton)) {
        // The online button shows hint 8000 and a pause icon while HoldFlags is nonzero, else hint
        // 8001 and a play icon.
        const QString hint = Text(HoldFlags != 0 ? 8000 : 8001);
        online->setToolTip(hint);
        online->setStatusTip(hint);
        online->setIcon(style()->standardIcon(HoldFlags != 0 ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    }
    if (QAction* offline = Action(ModemOfflineButton)) {
        // The offline button shows hint 8002 and a stop icon for a modem site, else hint 8003 and
        // a cancel icon.
        const QString hint = Text(ModemSite ? 8002 : 8003);
        offline->setToolTip(hint);
        offline->setStatusTip(hint);
        offline->setIcon(style()->standardIcon(ModemSite ? QStyle::SP_MediaStop : QStyle::SP_DialogCancelButton));
    }
    // Menu items follow the buttons of the same command.
    for (const auto& [menu, button] : {std::pair{108, 4004}, {109, 4005}, {116, 4021}})
        if (QAction* tool = Action(button))
            enable(menu, tool->isEnabled());
    // Toolbar language buttons are matched by their stored code and menu items by their caption;
    // both are checked only when equal to the current Code.
    for (QAction* button : Tools->actions())
        if (const QVariant code = button->property("languageButton"); code.isValid())
            button->setChecked(code.toString() == Code);
    for (QAction* item : LanguageGroup->actions())
        item->setChecked(item->text() == Code);
}

} // namespace zelvo
