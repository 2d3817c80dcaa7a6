// The base of every editor page. A page edits some tables of one image, which it refers to
// and never owns. The configuration window creates one page at a time and talks to it only
// through the five operations: Reload, StoreInput, AcceptInput, Print and UpdateTexts.
//
// Lifecycle: the window constructs the page and calls Open (texts, then values); every way
// of leaving the page goes through Leave, which stores the input, before the page is freed.
// (A C++ destructor cannot reach the page's own StoreInput, so the window calls Leave.)
//
// Most pages only declare bindings (control <-> field); the base loads, stores and enables
// them. A page holds only what is particular to it.
//
// Reload and StoreInput are the base's alone (template methods): a page cannot skip them, so
// every binding it declares is loaded, enabled and stored. Bindings come in two groups:
// fixed ones, declared once with Bind, and rows that follow the image (line counts and
// orders), which the page rebuilds in BuildRows with BindRow on every Reload. A page adds to
// the walk through the hooks BuildRows, AfterReload, AcceptInput and AfterStore.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "editors/FormRows.h"
#include "editors/TBinding.h"

class QCheckBox;
class QFormLayout;
class QPrinter;
class QTableWidget;

namespace zelvo {

class TCheckMatrix;
class TData;
class TLineBlocks;
class TNLS;

class TDForm : public QWidget {
    Q_OBJECT
public:
    TDForm(QWidget* owner, TData& data, TNLS& texts);
    ~TDForm() override;

    // Shows the image's values: rebuilds the rows, loads every binding and enables each
    // input by its level and condition.
    void Reload();
    // Writes the edits into the image: every binding whose control changed.
    void StoreInput();
    // False keeps the user on this page (and stops a write or a save).
    virtual bool AcceptInput() { return true; }
    // The printout of the page; by default every visible control as it stands.
    virtual void Print(QPrinter& printer);
    // Applies the current language's texts.
    virtual void UpdateTexts();

    // Creation and departure, called by the configuration window.
    void Open();
    void Leave();

    // Enables or disables the page's input: a bound control by its binding's level and
    // condition, every other input control (edits, spin boxes, combo boxes, check boxes, radio
    // buttons; cell editing of grids) by the argument alone.
    void SetEditable(bool editable);

    // Every binding of the page, fixed and rows, for the page battery.
    std::vector<const TBinding*> AllBindings() const;

    QString Caption() const { return windowTitle(); }
    // The help topic of the page; the configuration window opens it on F1.
    int HelpContext() const { return Help; }
    void SetHelpContext(int context) { Help = context; }
    TData& Image() const { return Data; }
    TNLS& Texts() const { return Nls; }
    bool Editable() const { return IsEditable; }

    // Whether Reload enables the input only at supervisor level (the usual case); a page
    // whose input is open at every level clears it.
    bool SupervisorOnly = true;

protected:
    // A fixed binding, declared once by the page's constructor.
    template <class TKind, class... TArgs> TKind& Bind(TArgs&&... args) {
        return Add<TKind>(Bindings, std::forward<TArgs>(args)...);
    }
    // A binding of a row, declared by BuildRows; the rows' bindings go with the next Reload.
    template <class TKind, class... TArgs> TKind& BindRow(TArgs&&... args) {
        return Add<TKind>(RowBindings, std::forward<TArgs>(args)...);
    }

    // A form of captions and bound controls for a fixed page (FormRows.h), placed in the
    // layout given; the controls in the rows' order.
    std::vector<QWidget*> AddForm(QFormLayout* form, std::span<const TFormRow> rows);
    // A row's control (made by MakeFormControl) bound by the row's kind to its field of one
    // record; for BuildRows, like BindRow.
    TBinding& BindRowAs(QWidget* control, const TFormRow& row, std::size_t record);
    // Every control of every block shown, bound by its declaration to its block's record; a
    // page whose blocks hold controls of its own binds them one by one with BindRowAs and
    // BindRow instead.
    void BindBlocks(const TLineBlocks& blocks);
    // Every column of a check matrix, each open to its column's level; for BuildRows, after the
    // matrix has its rows.
    void BindMatrix(TCheckMatrix& matrix);
    // Check boxes on the bits of one byte: box i shows bit bitOfBox[i]; two boxes may show
    // one bit, and bits without a box keep their value.
    void BindFlags(std::span<QCheckBox* const> boxes, TFieldRef byte, std::span<const int> bitOfBox);

    // Two bindings on the same bits, of which the first stands for them while firstStands
    // holds and the second otherwise: each is enabled only while it stands, and a store
    // writes the bits from the one that stands.
    static void MakeAlternatives(TBinding& first, TBinding& second, std::function<bool()> firstStands);

    // Hooks of the template methods.
    virtual void BuildRows() {}   // rebuild the rows that follow the image, with BindRow
    virtual void AfterReload() {} // what the page shows beyond its bindings (checks, sizes)
    virtual void AfterStore() {}  // what follows from the stored values (orders by number)
    QString Text(int id) const;
    QString CommonText(int id) const;

    int Help = 0;

private:
    TBinding& BindAs(std::vector<std::unique_ptr<TBinding>>& group, QWidget* control, const TFormRow& row,
                     std::size_t record);
    template <class TKind, class... TArgs>
    static TKind& Add(std::vector<std::unique_ptr<TBinding>>& group, TArgs&&... args) {
        auto binding = std::make_unique<TKind>(std::forward<TArgs>(args)...);
        TKind& reference = *binding;
        group.push_back(std::move(binding));
        return reference;
    }

    TData& Data;
    TNLS& Nls;
    std::vector<std::unique_ptr<TBinding>> Bindings;
    std::vector<std::unique_ptr<TBinding>> RowBindings;
    bool IsEditable = true;
};

} // namespace zelvo
