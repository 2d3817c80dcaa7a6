// The internal-lines page: the numbering plan of the extensions. One row per line in port
// order shows the port, its type, and edits for the internal number, the DDI suffix and the
// name. Numbers that collide with another number or with a service code, and DDI suffixes
// that collide with each other, are marked red as the user types; they are never refused.
// Numbers and DDI suffixes are the supervisor's; names are open at every level.
//
// The rows are built by Reload from the line count, so a page can follow a configuration
// that changed size; every row's edits are bound to their fields and store only when changed.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "editors/TDForm.h"

class QAction;
class QLineEdit;
class QMenu;
class QTableWidget;

namespace zelvo {

class TLineGrid;
class TMessageInp;

class TFVL : public TDForm {
    Q_OBJECT
public:
    enum class TColumn { Number, Ddi };
    enum class TCommand { NumbersToDdi, DdiToNumbers, FromValue, ClearNumbers, ClearDdi };

    TFVL(QWidget* owner, TData& image, TNLS& texts);
    ~TFVL() override;

    void Print(QPrinter& printer) override;
    void UpdateTexts() override;

    // The popup menu, prepared for the number or DDI edit it opens over (none: elsewhere on
    // the page); its commands then act on that edit's column and row.
    void PreparePopup(QLineEdit* over);
    QAction* Command(TCommand command) const;
    QMenu* Popup() const { return Menu; }

    int RowCount() const;
    QTableWidget* Grid() const;
    QLineEdit* Edit(TColumn column, int row) const;
    QLineEdit* NameEdit(int row) const;

protected:
    void BuildRows() override;
    void AfterReload() override;
    void AfterStore() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void AddRow(int line);
    void CheckColumn(TColumn column);
    void RunCommand(TCommand command);
    void NumberFromValue(TColumn column, int row);
    void ApplyTypeTexts();

    TLineGrid* Lines;
    QMenu* Menu;
    std::array<QAction*, 5> Commands{};
    std::vector<std::string> ServiceCodes;
    std::array<std::vector<bool>, 2> Marked; // per column, what the rows show
    QLineEdit* PopupEdit = nullptr;
};

} // namespace zelvo
