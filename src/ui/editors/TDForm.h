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
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "editors/TBinding.h"

class QPrinter;
class QTableWidget;

namespace zelvo {

class TData;
class TNLS;

class TDForm : public QWidget {
    Q_OBJECT
public:
    TDForm(QWidget* owner, TData& data, TNLS& texts);
    ~TDForm() override;

    // Shows the image's values: loads every binding and, for pages whose input is reserved
    // to the supervisor, enables the input by the access level.
    virtual void Reload();
    // Writes the edits into the image: every binding whose control changed.
    virtual void StoreInput();
    // False keeps the user on this page (and stops a write or a save).
    virtual bool AcceptInput() { return true; }
    // The printout of the page; by default every visible control as it stands.
    virtual void Print(QPrinter& printer);
    // Applies the current language's texts.
    virtual void UpdateTexts();

    // Creation and departure, called by the configuration window.
    void Open();
    void Leave();

    // Enables or disables every input control of the page (edits, spin boxes, combo boxes,
    // check boxes, radio buttons; cell editing of grids), except those open at every level.
    void SetEditable(bool editable);
    // Inputs the page leaves open to the user as well, on a page that is otherwise reserved
    // to the supervisor.
    virtual bool OpenAtEveryLevel(const QWidget* /*input*/) const { return false; }

    QString Caption() const { return windowTitle(); }
    // The help topic of the page; the configuration window opens it on F1.
    int HelpContext() const { return Help; }
    void SetHelpContext(int context) { Help = context; }
    TData& Image() const { return Data; }
    TNLS& Texts() const { return Nls; }
    bool Editable() const { return IsEditable; }

    // Whether Reload enables the input only at supervisor level (the usual case).
    bool SupervisorOnly = true;

protected:
    template <class TKind, class... TArgs> TKind& Bind(TArgs&&... args) {
        auto binding = std::make_unique<TKind>(std::forward<TArgs>(args)...);
        TKind& reference = *binding;
        Bindings.push_back(std::move(binding));
        return reference;
    }
    QString Text(int id) const;
    QString CommonText(int id) const;

    int Help = 0;

private:
    TData& Data;
    TNLS& Nls;
    std::vector<std::unique_ptr<TBinding>> Bindings;
    bool IsEditable = true;
};

} // namespace zelvo
