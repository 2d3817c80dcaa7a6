#include "editors/TDForm.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <set>

#include "config/TData.h"
#include "editors/GenericPrintout.h"
#include "editors/TCheckMatrix.h"
#include "editors/TLineBlocks.h"
#include "text/TNLS.h"
#include "widgets/TTranslator.h"

namespace zelvo {

TDForm::TDForm(QWidget* owner, TData& image, TNLS& texts) : QWidget(owner), Data(image), Nls(texts) {
    resize(398, 321);
}

TDForm::~TDForm() = default;

QString TDForm::Text(int id) const {
    return QString::fromStdString(Nls.GetText(id));
}
QString TDForm::CommonText(int id) const {
    return QString::fromStdString(Nls.CommonText(id));
}

void TDForm::Reload() {
    RowBindings.clear();
    BuildRows();
    for (const auto* group : {&Bindings, &RowBindings})
        for (const auto& binding : *group) {
            // What the image shows is no edit: a control's own reactions wait for the person.
            const QSignalBlocker quiet(binding->Control());
            binding->Load(Data);
        }
    SetEditable(!SupervisorOnly || Data.AccessLevel == Access::Supervisor);
    AfterReload();
}

void TDForm::StoreInput() {
    for (const auto* group : {&Bindings, &RowBindings})
        for (const auto& binding : *group)
            if (binding->Stands())
                binding->Store(Data);
    AfterStore();
}

void TDForm::MakeAlternatives(TBinding& first, TBinding& second, std::function<bool()> firstStands) {
    second.EnabledWhen = [firstStands] { return !firstStands(); };
    first.EnabledWhen = std::move(firstStands);
    first.Alternative = &second;
    second.Alternative = &first;
}

std::vector<const TBinding*> TDForm::AllBindings() const {
    std::vector<const TBinding*> all;
    for (const auto* group : {&Bindings, &RowBindings})
        for (const auto& binding : *group)
            all.push_back(binding.get());
    return all;
}

void TDForm::Print(QPrinter& printer) {
    PrintGeneric(*this, printer);
}

void TDForm::UpdateTexts() {
    TTranslator translator(Nls);
    const bool opened = Nls.OpenLanguageFile() == TProfileError::None;
    translator.TranslateForm(this, false);
    // Popup menus are no children the form's translation walks.
    for (QMenu* menu : findChildren<QMenu*>())
        translator.TranslateMenu(menu);
    for (const auto* group : {&Bindings, &RowBindings})
        for (const auto& binding : *group)
            binding->UpdateTexts(Nls);
    // Blocks are rebuilt on every Reload, after the translator has passed; they keep the
    // captions to give the blocks they build.
    for (TLineBlocks* blocks : findChildren<TLineBlocks*>())
        blocks->ApplyTexts(Nls);
    // Matrix headings are items of a grid.
    for (TCheckMatrix* matrix : findChildren<TCheckMatrix*>())
        matrix->ApplyTexts(Nls);
    if (opened)
        Nls.CloseLanguageFile();
}

void TDForm::BindMatrix(TCheckMatrix& matrix) {
    for (std::size_t column = 0; column < matrix.Columns().size(); ++column)
        BindRow<TMatrixColumnBinding>(matrix, static_cast<int>(column)).Level = matrix.Columns()[column].Level;
}

void TDForm::Open() {
    UpdateTexts();
    Reload();
}

void TDForm::Leave() {
    StoreInput();
}

void TDForm::SetEditable(bool editable) {
    IsEditable = editable;
    // Supervisor level: editable on a supervisor page; on a page open at every level, editable
    // says whether the supervisor works with it.
    const bool supervisor = editable;
    std::set<const QWidget*> bound;
    for (const auto* group : {&Bindings, &RowBindings})
        for (const auto& binding : *group) {
            binding->SetEditable(binding->OpenTo(supervisor));
            bound.insert(binding->Control());
        }
    const auto controls = findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (qobject_cast<QLineEdit*>(control) && qobject_cast<QAbstractSpinBox*>(control->parentWidget()))
            continue; // the edit inside a spin box follows its box
        if (bound.contains(control))
            continue;
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractSpinBox*>(control) ||
            qobject_cast<QComboBox*>(control) || qobject_cast<QCheckBox*>(control) ||
            qobject_cast<QRadioButton*>(control)) {
            control->setEnabled(editable);
        } else if (auto* grid = qobject_cast<QTableWidget*>(control)) {
            grid->setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                                 QAbstractItemView::AnyKeyPressed
                                           : QAbstractItemView::NoEditTriggers);
        }
    }
}

} // namespace zelvo
