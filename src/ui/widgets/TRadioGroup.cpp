/*
 * Keeps its radio buttons in Buttons and a QButtonGroup whose ids are the buttons' positions, so
 * the group's checked id is the selected index and its toggle signal yields the new index.
 * SetItems deletes and rebuilds every button, so the new buttons start with none selected.
 */
#include "widgets/TRadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zelvo {

TRadioGroup::TRadioGroup(QWidget* parent)
    : QGroupBox(parent), Group(new QButtonGroup(this)), Layout(new QVBoxLayout(this)) {
    connect(Group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // idToggled fires both for the button turning off and for the one turning on; only the one
        // turning on is reported.
        if (checked)
            emit ItemIndexChanged(id);
    });
}

TRadioGroup::TRadioGroup(const QString& title, const QStringList& items, QWidget* parent) : TRadioGroup(parent) {
    setTitle(title);
    SetItems(items);
}

QStringList TRadioGroup::Items() const {
    QStringList items;
    for (const QRadioButton* button : Buttons)
        items << button->text();
    return items;
}

void TRadioGroup::SetItems(const QStringList& items) {
    for (QRadioButton* button : Buttons) {
        Group->removeButton(button);
        delete button;
    }
    Buttons.clear();
    for (const QString& text : items) {
        auto* button = new QRadioButton(text, this);
        // The id is the button's position in Buttons, 0 for the first.
        Group->addButton(button, static_cast<int>(Buttons.size()));
        Layout->addWidget(button);
        Buttons << button;
    }
}

QString TRadioGroup::Item(int index) const {
    return index >= 0 && index < Count() ? Buttons[index]->text() : QString();
}

void TRadioGroup::SetItem(int index, const QString& text) {
    if (index >= 0 && index < Count())
        Buttons[index]->setText(text);
}

int TRadioGroup::ItemIndex() const {
    return Group->checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
    if (index >= 0 && index < Count()) {
        Buttons[index]->setChecked(true);
        return;
    }
    // QButtonGroup keeps one button checked while it is exclusive.
    Group->setExclusive(false);
    for (QRadioButton* button : Buttons)
        button->setChecked(false);
    Group->setExclusive(true);
}

} // namespace zelvo
