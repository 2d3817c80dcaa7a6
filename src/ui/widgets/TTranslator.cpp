/*
 * Walks a form's widget tree, matches each widget by its exact dynamic type, and replaces
 * captions, tool tips and status tips with texts from the language file keyed by the widget's tag,
 * falling back to the current text. TranslateForm hands the form's children, or the widgets inside
 * its panels, page controls, group boxes and scroll boxes, to TranslateControl. TranslateControl
 * recurses into containers and passes tagged controls to TranslateTagged for the per-kind work.
 * Menus are walked separately through their actions.
 */
#include "widgets/TTranslator.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <typeinfo>

#include "text/TranslationRules.h"
#include "widgets/TBitBtn.h"
#include "widgets/TRadioGroup.h"
#include "widgets/TStaticText.h"
#include "widgets/TTabSheet.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace {

// The object's dynamic type is T itself, not a class derived from it (with or without a
// meta-object of its own).
template <class T> T* Exactly(QObject* object) {
    // typeid of the dereferenced object is its most derived type, so a TRadioGroup is not Exactly
    // a QGroupBox.
    return object && typeid(*object) == typeid(T) ? static_cast<T*>(object) : nullptr;
}

bool IsPanel(QWidget* widget) {
    // Only these three exact types count as panels; their children are translated, the panel
    // itself never is.
    return Exactly<QWidget>(widget) || Exactly<QFrame>(widget) || Exactly<QToolBar>(widget);
}

QList<QWidget*> DirectChildren(QWidget* widget) {
    return widget ? widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly) : QList<QWidget*>();
}

// The controls a scroll box holds are those of its content widget.
QList<QWidget*> ScrollBoxChildren(QScrollArea* box) {
    return DirectChildren(box->widget());
}

QList<QWidget*> Pages(QTabWidget* pages) {
    QList<QWidget*> list;
    for (int i = 0; i < pages->count(); ++i)
        list << pages->widget(i);
    return list;
}

void SetHint(QWidget* control, const QString& hint) {
    control->setToolTip(hint);
    control->setStatusTip(hint);
}

} // namespace

QString CommonCaption(const TNLS& texts, int tag, const char* design) {
    const QString text = QString::fromStdString(texts.CommonText(tag, false));
    return text.isEmpty() ? QString::fromUtf8(design) : text;
}

QString CommonLabelCaption(const TNLS& texts, int tag, const char* design) {
    // Empty texts become nullopt so that LabelCaption treats them as missing.
    const TCommonLookup common = [&texts](int key) -> std::optional<std::string> {
        std::string text = texts.CommonText(key, false);
        return text.empty() ? std::nullopt : std::optional(std::move(text));
    };
    return QString::fromStdString(LabelCaption(tag, design, common));
}

std::optional<QString> TTranslator::Text(TNlsSection section, int key) const {
    const auto text = Nls.Lookup(section, key);
    if (!text)
        return std::nullopt;
    return QString::fromStdString(*text);
}

QString TTranslator::Text(TNlsSection section, int key, const QString& fallback) const {
    return Text(section, key).value_or(fallback);
}

void TTranslator::TranslateForm(QWidget* form, bool openFile) {
    // Opened before any lookup and closed only after the whole form is done.
    if (openFile)
        Nls.OpenLanguageFile();
    // The form's caption is looked up even when its tag is 0.
    form->setWindowTitle(Text(TNlsSection::Common, Tag(form), form->windowTitle()));
    for (QWidget* child : DirectChildren(form)) {
        if (IsPanel(child)) {
            for (QWidget* grandChild : DirectChildren(child))
                TranslateControl(grandChild);
        } else if (auto* pages = Exactly<QTabWidget>(child)) {
            for (QWidget* page : Pages(pages))
                TranslateControl(page);
        } else if (Exactly<QGroupBox>(child)) {
            TranslateControl(child);
            for (QWidget* grandChild : DirectChildren(child))
                TranslateControl(grandChild);
        } else {
            TranslateControl(child);
            // A scroll box is first handed over as a control, then the widgets of its content
            // widget follow.
            if (auto* box = Exactly<QScrollArea>(child))
                for (QWidget* grandChild : ScrollBoxChildren(box))
                    TranslateControl(grandChild);
        }
    }
    if (openFile)
        Nls.CloseLanguageFile();
}

void TTranslator::TranslateControl(QWidget* control) {
    if (!control)
        return;
    // A panel has no texts of its own, so any tag it carries is ignored.
    if (IsPanel(control)) {
        for (QWidget* child : DirectChildren(control))
            TranslateControl(child);
        return;
    }
    const int tag = Tag(control);
    // Group boxes and tab sheets do their children first. A group box's title comes afterwards
    // from TranslateTagged; a tab sheet's caption is looked up here even with tag 0, and
    // SetCaption also updates its tab.
    if (Exactly<QGroupBox>(control)) {
        for (QWidget* child : DirectChildren(control))
            TranslateControl(child);
    } else if (auto* sheet = Exactly<TTabSheet>(control)) {
        sheet->SetCaption(Text(TNlsSection::Common, tag, sheet->Caption()));
        for (QWidget* child : DirectChildren(control))
            TranslateControl(child);
    }
    // Tag 0 means the control itself keeps its texts.
    if (tag != 0)
        TranslateTagged(control, tag);
}

void TTranslator::TranslateTagged(QWidget* control, int tag) {
    // LabelCaption gets raw Common lookups, without the current text as default, and decides the
    // fallback itself.
    const auto common = [this](int key) -> std::optional<std::string> { return Nls.Lookup(TNlsSection::Common, key); };
    const auto caption = [&](const QString& current) { return Text(TNlsSection::Common, tag, current); };
    const auto hint = [&](QWidget* widget) { SetHint(widget, Text(TNlsSection::CommonHint, tag, widget->toolTip())); };

    if (auto* label = Exactly<QLabel>(control)) {
        label->setText(QString::fromStdString(LabelCaption(tag, label->text().toStdString(), common)));
    } else if (auto* staticText = Exactly<TStaticText>(control)) {
        staticText->setText(caption(staticText->text()));
    } else if (auto* speedButton = Exactly<QToolButton>(control)) {
        hint(speedButton);
    } else if (auto* radio = Exactly<QRadioButton>(control)) {
        radio->setText(caption(radio->text()));
        hint(radio);
    } else if (auto* button = Exactly<QPushButton>(control)) {
        button->setText(caption(button->text()));
        hint(button);
    } else if (auto* group = Exactly<TRadioGroup>(control)) {
        group->setTitle(caption(group->title()));
        for (int i = 0; i < group->Count(); ++i)
            group->SetItem(i, Text(TNlsSection::Common, tag + 1 + i, group->Item(i)));
    } else if (auto* combo = Exactly<QComboBox>(control)) {
        // Combo items start at the tag itself, so with tag 500 the first item is 500; the
        // selection is saved and put back after the texts change.
        const int selected = combo->currentIndex();
        for (int i = 0; i < combo->count(); ++i)
            combo->setItemText(i, Text(TNlsSection::Common, tag + i, combo->itemText(i)));
        combo->setCurrentIndex(selected);
    } else if (auto* grid = Exactly<QTableWidget>(control)) {
        hint(grid);
    } else if (auto* tabs = Exactly<QTabBar>(control)) {
        hint(tabs);
        // Tab texts likewise start at the tag, and the current tab is restored afterwards.
        const int selected = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i)
            tabs->setTabText(i, Text(TNlsSection::Common, tag + i, tabs->tabText(i)));
        tabs->setCurrentIndex(selected);
    } else if (auto* bitButton = Exactly<TBitBtn>(control)) {
        bitButton->setText(caption(bitButton->text()));
        hint(bitButton);
    } else if (auto* edit = Exactly<QLineEdit>(control)) {
        const std::string current = edit->toolTip().toStdString();
        std::string text;
        // Two tags pick hint templates that RangeHint and DefaultHint fill in from the current
        // tool tip; a template not found passes as an empty string.
        if (tag == HintTag::Range) {
            text = RangeHint(current, Nls.Lookup(TNlsSection::CommonHint, HintTag::Range).value_or(""),
                             Nls.Lookup(TNlsSection::CommonHint, HintTag::RangeSecond).value_or(""));
        } else if (tag == HintTag::Default) {
            text = DefaultHint(current, Nls.Lookup(TNlsSection::CommonHint, HintTag::Default).value_or(""));
        } else {
            // Any other tag gets the ordinary hint lookup, and the return skips the SetHint below.
            hint(edit);
            return;
        }
        SetHint(edit, QString::fromStdString(text));
    } else if (auto* box = Exactly<QGroupBox>(control)) {
        box->setTitle(caption(box->title()));
    } else if (auto* check = Exactly<QCheckBox>(control)) {
        check->setText(QString::fromStdString(LabelCaption(tag, check->text().toStdString(), common)));
        hint(check);
    }
}

void TTranslator::TranslateMenu(QMenuBar* menu) {
    for (QAction* item : menu->actions())
        TranslateItem(item);
}

void TTranslator::TranslateMenu(QMenu* menu) {
    for (QAction* item : menu->actions())
        TranslateItem(item);
}

void TTranslator::TranslateMenu(QAction* item) {
    // Only an action with a submenu has items beneath it.
    if (QMenu* menu = item->menu())
        TranslateMenu(menu);
}

void TTranslator::TranslateItem(QAction* item) {
    if (const int tag = Tag(item); tag != 0) {
        // A menu caption is trimmed and replaced only when found; the status tip falls back to the
        // current one.
        if (const auto caption = Text(TNlsSection::Menu, tag))
            item->setText(caption->trimmed());
        item->setStatusTip(Text(TNlsSection::MenuHint, tag, item->statusTip()));
    }
    // The submenu is walked whatever the item's own tag.
    TranslateMenu(item);
}

} // namespace zelvo
