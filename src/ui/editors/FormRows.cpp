// The page base's declared forms and flag boxes.
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "widgets/Tags.h"
#include "editors/TDForm.h"
#include "editors/TNameValidator.h"
#include "editors/TSymbolValidator.h"

namespace zelvo {

std::vector<QWidget*> TDForm::AddForm(QFormLayout* form, std::span<const TFormRow> rows) {
    std::vector<QWidget*> controls;
    for (const TFormRow& row : rows) {
        const TFieldRef ref{row.Field};
        TBinding* binding = nullptr;
        QWidget* control = nullptr;
        auto* caption = new QLabel(QString::fromUtf8(row.Design), this);
        SetTag(caption, row.Tag);
        switch (row.Kind) {
        case TFormKind::Number: {
            auto* spin = new QSpinBox(this);
            binding = &Bind<TNumberBinding>(spin, ref);
            control = spin;
            break;
        }
        case TFormKind::Check: {
            // The caption stands beside the box, where a person looks for it.
            auto* box = new QCheckBox(this);
            binding = &Bind<TCheckBinding>(box, ref);
            control = box;
            break;
        }
        case TFormKind::Selector: {
            auto* list = new QComboBox(this);
            binding = &Bind<TSelectorBinding>(list, ref, row.Entries);
            control = list;
            break;
        }
        case TFormKind::Digits: {
            auto* edit = new QLineEdit(this);
            edit->setValidator(new TSymbolValidator(static_cast<int>(row.Field.Width), edit));
            binding = &Bind<TTextBinding>(edit, ref);
            control = edit;
            break;
        }
        case TFormKind::Name: {
            auto* edit = new QLineEdit(this);
            edit->setValidator(new TNameValidator(edit));
            edit->setMaxLength(static_cast<int>(row.Field.Width));
            binding = &Bind<TNameBinding>(edit, ref);
            control = edit;
            break;
        }
        }
        binding->Level = row.Level;
        caption->setBuddy(control);
        form->addRow(caption, control);
        controls.push_back(control);
    }
    return controls;
}

void TDForm::BindFlags(std::span<QCheckBox* const> boxes, TFieldRef byte, std::span<const int> bitOfBox) {
    for (std::size_t i = 0; i < boxes.size() && i < bitOfBox.size(); ++i) {
        const auto mask = static_cast<std::uint8_t>(1u << bitOfBox[i]);
        Bind<TCheckBinding>(boxes[i], TFieldRef{TField::Bit(byte.Field.Table, byte.Field.Offset, mask), byte.Record});
    }
}

} // namespace zelvo
