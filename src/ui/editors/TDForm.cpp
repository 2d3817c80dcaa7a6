#include "editors/TDForm.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "config/TData.h"
#include "app/TTranslator.h"
#include "editors/GenericPrintout.h"
#include "text/TNLS.h"

namespace zelvo {

TDForm::TDForm(QWidget* owner, TData& image, TNLS& texts) : QWidget(owner), Data(image), Nls(texts) {
    resize(398, 321);
}

TDForm::~TDForm() = default;

QString TDForm::Text(int id) const { return QString::fromStdString(Nls.GetText(id)); }
QString TDForm::CommonText(int id) const { return QString::fromStdString(Nls.CommonText(id)); }

void TDForm::Reload() {
    for (const auto& binding : Bindings)
        binding->Load(Data);
    if (SupervisorOnly)
        SetEditable(Data.AccessLevel == Access::Supervisor);
}

void TDForm::StoreInput() {
    for (const auto& binding : Bindings)
        binding->Store(Data);
}

void TDForm::Print(QPrinter& printer) { PrintGeneric(*this, printer); }

void TDForm::UpdateTexts() {
    TTranslator translator(Nls);
    const bool opened = Nls.OpenLanguageFile() == TProfileError::None;
    translator.TranslateForm(this, false);
    for (const auto& binding : Bindings)
        binding->UpdateTexts(Nls);
    if (opened)
        Nls.CloseLanguageFile();
}

void TDForm::Open() {
    UpdateTexts();
    Reload();
}

void TDForm::Leave() { StoreInput(); }

void TDForm::SetEditable(bool editable) {
    IsEditable = editable;
    const auto controls = findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (qobject_cast<QLineEdit*>(control) && qobject_cast<QAbstractSpinBox*>(control->parentWidget()))
            continue; // the edit inside a spin box follows its box
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractSpinBox*>(control) ||
            qobject_cast<QComboBox*>(control) || qobject_cast<QCheckBox*>(control) ||
            qobject_cast<QRadioButton*>(control)) {
            control->setEnabled(editable || OpenAtEveryLevel(control));
        } else if (auto* grid = qobject_cast<QTableWidget*>(control)) {
            grid->setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                                 QAbstractItemView::AnyKeyPressed
                                           : QAbstractItemView::NoEditTriggers);
        }
    }
}

} // namespace zelvo
