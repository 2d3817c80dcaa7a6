// The transfer dialog: the one modal dialog of every exchange operation. The engine writes
// into it through TTransferView while the operation waits in exec(); the dialog's buttons
// steer the engine. It is also the password dialog and the ISDN module choice.
//
// Only one exists at a time: it registers itself with its host when made and unregisters
// when destroyed, so the engine's updates reach it and are skipped when there is none.
#pragma once

#include <QDialog>
#include <QTimer>
#include <memory>

#include "access/TPasswordAttempts.h"
#include "engine/TDialogStyle.h"
#include "engine/TOperationRunner.h"
#include "engine/TTransferView.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace zelvo {

class TData;
class TDialogHost;

class TDataForm : public QDialog, public TTransferView {
    Q_OBJECT
public:
    // data may be null for a question that belongs to no image.
    TDataForm(QWidget* owner, TDialogHost& host, TData* data);
    ~TDataForm() override;

    // Sets caption, first line, second line and style before the dialog is shown.
    void Setup(const TDialogSetup& setup);
    // The password question: style 0x0108, the list preselected (or fixed at the supervisor).
    void SetupPassword(const TPasswordQuestion& question);

    // TTransferView
    void SetCaption(const std::string& caption) override;
    void SetFirstLine(const std::string& text) override;
    std::string FirstLine() const override;
    void SetSecondLine(const std::string& text) override;
    void SetStyle(std::uint16_t style, int defaultButton) override;
    std::uint16_t Style() const override { return CurrentStyle; }
    void SetProgressRange(int minimum, int maximum) override;
    int ProgressMinimum() const override;
    void SetProgress(int position) override;
    void SetGrid(const TGridRows& rows) override;
    void EnableButton(TButtonSlot slot, bool enabled) override;
    void Close(TModalResult result) override;
    void ArmClosing(const std::string& caption, TModalResult result) override;

    // For tests and the runner: the widgets a person uses.
    QPushButton* Button(TButtonSlot slot) const;
    QLineEdit* PasswordEdit() const { return Password; }
    QComboBox* UserList() const { return List; }
    QLabel* CodeLine() const { return Code; }
    QLabel* PasswordPrompt() const { return Prompt; }
    QTableWidget* DifferenceGrid() const { return Grid; }
    bool ClosingTimerActive() const { return ClosingTimer.isActive(); }
    TModalResult Result() const { return static_cast<TModalResult>(result()); }

    // How long the closing timer waits before it presses the first button.
    static inline int ClosingDelayMs = 2000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Press(TButtonSlot slot);
    TButtonRole RoleOf(TButtonSlot slot) const;
    void ConfirmPassword();
    void ShowDigest();
    QString Text(int id) const;
    QString RoleCaption(TButtonRole role) const;

    TDialogHost& Host;
    TData* Data;
    std::uint16_t CurrentStyle = 0;
    TDialogLayout Layout;
    // A closing timer or an engine decision may give the first button a caption and result
    // of their own until the next style.
    std::optional<TModalResult> FirstButtonResult;
    std::unique_ptr<TPasswordAttempts> Attempts;
    bool SupervisorOnly = false;

    QLabel* First = nullptr;
    QLabel* Second = nullptr;
    QLabel* Prompt = nullptr;
    QLineEdit* Password = nullptr;
    QLabel* ListLabel = nullptr;
    QComboBox* List = nullptr;
    QLabel* Code = nullptr;
    QTableWidget* Grid = nullptr;
    QProgressBar* Progress = nullptr;
    std::array<QPushButton*, 3> Buttons{};
    QTimer ClosingTimer;
};

} // namespace zelvo
