// A titled group of radio buttons managed as a list of items with one selected index, the
// way the forms' radio groups are translated and stored (caption at the tag, items at the
// following tags).
#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;
class QVBoxLayout;

namespace zelvo {

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget* parent = nullptr);
    TRadioGroup(const QString& title, const QStringList& items, QWidget* parent = nullptr);

    QStringList Items() const;
    void SetItems(const QStringList& items);
    int Count() const { return static_cast<int>(Buttons.size()); }
    QString Item(int index) const;
    void SetItem(int index, const QString& text);
    // -1 when no item is selected.
    int ItemIndex() const;
    void SetItemIndex(int index);

signals:
    void ItemIndexChanged(int index);

private:
    QButtonGroup* Group;
    QVBoxLayout* Layout;
    QList<QRadioButton*> Buttons;
};

} // namespace zelvo
