// The page base's declared forms, flag boxes and line blocks.
#include "editors/FormRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>

#include "editors/TDForm.h"
#include "editors/TLineBlocks.h"
#include "editors/TNameValidator.h"
#include "editors/TSymbolValidator.h"
#include "text/TranslationRules.h"
#include "widgets/Tags.h"

namespace zelvo {

// Returns nullptr for a kind that no case lists.
QWidget* MakeFormControl(const TFormRow& row, QWidget* parent) {
    switch (row.Kind) {
    case TFormKind::Number:
        return new QSpinBox(parent);
    case TFormKind::Check:
        return new QCheckBox(parent);
    case TFormKind::Selector:
        return new QComboBox(parent);
    case TFormKind::Digits: {
        auto* edit = new QLineEdit(parent);
        edit->setValidator(new TSymbolValidator(static_cast<int>(row.Field.Width), edit));
        return edit;
    }
    case TFormKind::Name: {
        auto* edit = new QLineEdit(parent);
        edit->setValidator(new TNameValidator(edit));
        edit->setMaxLength(static_cast<int>(row.Field.Width));
        return edit;
    }
    case TFormKind::Password: {
        auto* edit = new QLineEdit(parent);
        edit->setEchoMode(QLineEdit::Password);
        edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42")); // "*", not the style's dot
        edit->setValidator(
            new TSymbolValidator(static_cast<int>(row.Field.Width), edit, QString::fromLatin1(PasswordSymbols)));
        return edit;
    }
    case TFormKind::Credit: {
        // Money: whole units and up to two decimals; an empty edit is no limit.
        auto* edit = new QLineEdit(parent);
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,15}([,.][0-9]{0,2})?")), edit));
        return edit;
    }
    }
    return nullptr;
}

std::vector<TFormRow> FlagRows(TField byte, int firstTag, std::span<const char* const> designs,
                               std::span<const int> bitOfBox) {
    std::vector<TFormRow> rows;
    for (std::size_t i = 0; i < designs.size(); ++i) {
        // Box i uses the mapped bit while the map has an entry for it, and bit i otherwise.
        // Designs for three boxes with a map of {4} give bits 4, 1 and 2.
        const int bit = i < bitOfBox.size() ? bitOfBox[i] : static_cast<int>(i);
        rows.push_back(
            {LabelTag::Offset + firstTag + static_cast<int>(i), designs[i], TFormKind::Check, BitOfByte(byte, bit)});
    }
    return rows;
}

TBinding& TDForm::BindAs(std::vector<std::unique_ptr<TBinding>>& group, QWidget* control, const TFormRow& row,
                         std::size_t record) {
    // The control must be the type MakeFormControl made for this row's kind, or the qobject_cast
    // yields null.
    const TFieldRef ref{row.Field, record};
    TBinding* binding = nullptr;
    switch (row.Kind) {
    case TFormKind::Number:
        binding = &Add<TNumberBinding>(group, qobject_cast<QSpinBox*>(control), ref);
        break;
    case TFormKind::Check:
        binding = &Add<TCheckBinding>(group, qobject_cast<QCheckBox*>(control), ref);
        break;
    case TFormKind::Selector:
        // Following entries take precedence over the row's fixed Entries.
        if (row.Following)
            binding = &Add<TFollowingSelectorBinding>(group, qobject_cast<QComboBox*>(control), ref, Image(), Nls,
                                                      row.Following);
        else
            binding = &Add<TSelectorBinding>(group, qobject_cast<QComboBox*>(control), ref, row.Entries);
        break;
    // Passwords and digits share one binding, because they differ only in the validator and echo
    // MakeFormControl set up.
    case TFormKind::Password:
    case TFormKind::Digits:
        binding = &Add<TTextBinding>(group, qobject_cast<QLineEdit*>(control), ref);
        break;
    case TFormKind::Name:
        binding = &Add<TNameBinding>(group, qobject_cast<QLineEdit*>(control), ref);
        break;
    case TFormKind::Credit:
        binding = &Add<TCreditBinding>(group, qobject_cast<QLineEdit*>(control), ref, Nls);
        break;
    }
    // The binding takes the row's input level.
    binding->Level = row.Level;
    return *binding;
}

std::vector<QWidget*> TDForm::AddForm(QFormLayout* form, std::span<const TFormRow> rows) {
    std::vector<QWidget*> controls;
    for (const TFormRow& row : rows) {
        auto* caption = new QLabel(QString::fromUtf8(row.Design), this);
        SetTag(caption, row.Tag);
        // A check box too has its caption in the caption column, where a person looks for it.
        QWidget* control = MakeFormControl(row, this);
        // Form rows bind record 0 into the page's Bindings group.
        BindAs(Bindings, control, row, 0);
        // The buddy makes the caption's mnemonic focus the control.
        caption->setBuddy(control);
        form->addRow(caption, control);
        controls.push_back(control);
    }
    return controls;
}

TBinding& TDForm::BindRowAs(QWidget* control, const TFormRow& row, std::size_t record) {
    return BindAs(RowBindings, control, row, record);
}

// Binds every declared control of every block, each to the record that LineRecord gives its block,
// into the RowBindings group.
void TDForm::BindBlocks(const TLineBlocks& blocks) {
    for (int block = 0; block < blocks.Count(); ++block)
        for (std::size_t c = 0; c < blocks.Controls().size(); ++c)
            BindRowAs(blocks.Control(block, static_cast<int>(c)), blocks.Controls()[c], blocks.LineRecord(block));
}

void TDForm::BindFlags(std::span<QCheckBox* const> boxes, TFieldRef byte, std::span<const int> bitOfBox) {
    // Boxes and bits are paired up to the shorter span, so extra boxes stay unbound. Each bit
    // field keeps the byte's record.
    for (std::size_t i = 0; i < boxes.size() && i < bitOfBox.size(); ++i)
        Bind<TCheckBinding>(boxes[i], TFieldRef{BitOfByte(byte.Field, bitOfBox[i]), byte.Record});
}

} // namespace zelvo
