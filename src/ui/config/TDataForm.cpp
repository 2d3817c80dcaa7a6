/*
 * Implements the transfer dialog. The constructor builds every widget once, applies the
 * cancel-only style and registers with the host. After that, SetStyle decides which widgets and
 * buttons show, using the layout of the style code. The engine drives the dialog through the
 * TTransferView methods. Each button press goes through Press, which acts on the button's current
 * role: it closes the dialog, checks a password, opens help, or lets the engine choose the result.
 * ArmClosing and the single-shot timer can make the first button close with a preset result until
 * the next SetStyle.
 */
#include "config/TDataForm.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "access/ServiceCodes.h"
#include "config/DifferenceGrid.h"
#include "config/TData.h"
#include "config/TDialogHost.h"
#include "engine/TransferButtons.h"

namespace zelvo {

namespace {
// The size the dialog opens at; SetGrid may widen it later but never narrows it.
constexpr int DesignWidth = 494;
constexpr int DesignHeight = 280;
QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}
} // namespace

TDataForm::TDataForm(QWidget* owner, TDialogHost& host, TData* image) : QDialog(owner), Host(host), Data(image) {
    setModal(true);
    resize(DesignWidth, DesignHeight);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    First = new QLabel(this);
    First->setAlignment(Qt::AlignCenter);
    QFont large = First->font();
    large.setPointSizeF(large.pointSizeF() * 1.4);
    large.setBold(true);
    First->setFont(large);
    First->setWordWrap(true);

    Second = new QLabel(this);
    Second->setAlignment(Qt::AlignCenter);
    Second->setWordWrap(true);

    Prompt = new QLabel(Text(1016), this);
    Prompt->installEventFilter(this); // a double click shows the digest of the service code
    Password = new QLineEdit(this);
    Password->setEchoMode(QLineEdit::Password);
    Password->setMaxLength(4);
    ListLabel = new QLabel(FromUtf8(Host.Texts().CommonText(1017)), this);
    List = new QComboBox(this);
    Code = new QLabel(this);
    Code->setStyleSheet("color: green; font-weight: bold;");

    Grid = MakeDifferenceGrid(this);

    Progress = new QProgressBar(this);
    Progress->setRange(0, 100);

    auto* fields = new QGridLayout;
    fields->addWidget(Prompt, 0, 0);
    fields->addWidget(Password, 0, 1);
    fields->addWidget(ListLabel, 1, 0);
    fields->addWidget(List, 1, 1);
    fields->addWidget(Code, 2, 0, 1, 2, Qt::AlignCenter);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // These captions are only placeholders. The SetStyle call below replaces them with the
    // captions of the style's roles.
    const char* designCaptions[3] = {"Zrušit", "Znovu", "Ignorovat"};
    for (int i = 0; i < 3; ++i) {
        Buttons[i] = new QPushButton(QString::fromUtf8(designCaptions[i]), this);
        Buttons[i]->setAutoDefault(false);
        buttons->addWidget(Buttons[i]);
        // Button index i is slot i + 1, which matches Button's index of slot minus one.
        const auto slot = static_cast<TButtonSlot>(i + 1);
        connect(Buttons[i], &QPushButton::clicked, this, [this, slot] { Press(slot); });
    }
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(First);
    layout->addWidget(Second);
    layout->addLayout(fields);
    layout->addWidget(Grid, 1);
    layout->addWidget(Progress);
    layout->addStretch();
    layout->addLayout(buttons);

    // When the armed delay ends, the timer presses the first button. Because ArmClosing has set
    // FirstButtonResult, Press then closes with that result.
    ClosingTimer.setSingleShot(true);
    connect(&ClosingTimer, &QTimer::timeout, this, [this] { Press(TButtonSlot::First); });

    SetStyle(DialogStyle::CancelOnly, 1);
    Host.RegisterView(this);
}

TDataForm::~TDataForm() {
    Host.UnregisterView(this);
}

QString TDataForm::Text(int id) const {
    return FromUtf8(Host.Texts().GetText(id));
}

QString TDataForm::RoleCaption(TButtonRole role) const {
    if (role == TButtonRole::Synchro)
        return QStringLiteral("Synchro");
    const TButtonCaption caption = CaptionOfRole(role);
    return FromUtf8(caption.Common ? Host.Texts().CommonText(caption.TextId) : Host.Texts().GetText(caption.TextId));
}

void TDataForm::Setup(const TDialogSetup& setup) {
    ApplyDialogSetup(*this, setup);
}

void TDataForm::SetupPassword(const TPasswordQuestion& question) {
    // SetStyle must run before the list index is set, because SetStyle clears and refills the
    // list. In the password list, index 1 is the supervisor entry.
    SetCaption(question.Caption);
    SetFirstLine(question.FirstLine);
    SetStyle(DialogStyle::PasswordQuestion, 1);
    List->setCurrentIndex(question.SupervisorOnly ? 1 : question.Preselected);
    SupervisorOnly = question.SupervisorOnly;
    List->setEnabled(!SupervisorOnly);
    // Without an image no attempts object is made, so ConfirmPassword then simply cancels.
    if (Data)
        Attempts = std::make_unique<TPasswordAttempts>(*Data, question.Caption, Host.UpdateStamp());
}

void TDataForm::SetCaption(const std::string& caption) {
    setWindowTitle(FromUtf8(caption));
}
void TDataForm::SetFirstLine(const std::string& text) {
    First->setText(FromUtf8(text));
}
std::string TDataForm::FirstLine() const {
    return First->text().toStdString();
}
void TDataForm::SetSecondLine(const std::string& text) {
    Second->setText(FromUtf8(text));
}

void TDataForm::SetStyle(std::uint16_t style, int defaultButton) {
    CurrentStyle = style;
    Layout = LayoutOfStyle(style);
    // A style change cancels any armed close, so a timer started for one step cannot close a later
    // one.
    FirstButtonResult.reset();
    ClosingTimer.stop();

    // The second line is emptied only when the new style shows it; a hidden second line keeps its
    // old text.
    if (Layout.SecondLineVisible)
        Second->clear();
    Second->setVisible(Layout.SecondLineVisible);
    Progress->setVisible(Layout.ProgressVisible);
    Prompt->setVisible(Layout.PasswordVisible);
    Password->setVisible(Layout.PasswordVisible);
    Code->setVisible(false);
    ListLabel->setVisible(Layout.ListVisible);
    List->setVisible(Layout.ListVisible);
    Grid->setVisible(Layout.GridVisible);
    if (Layout.PasswordVisible) {
        Password->clear();
        Password->setFocus();
    }
    if (Layout.ListVisible) {
        List->clear();
        if (Layout.ModuleChoice) {
            ListLabel->setText(QStringLiteral("Modul"));
            // Modules are listed 1 to the image's ISDN line count, or none without an image. The
            // chosen index is stored zero-based when Confirm is pressed.
            const int modules = Data ? static_cast<int>(Data->IsdnLineCount()) : 0;
            for (int m = 1; m <= modules; ++m)
                List->addItem(QString::number(m));
        } else {
            ListLabel->setText(FromUtf8(Host.Texts().CommonText(1017)));
            List->addItems({Text(9706), Text(9707)});
        }
    }
    const TButtonRole roles[3] = {Layout.First, Layout.Second, Layout.Third};
    for (int i = 0; i < 3; ++i) {
        Buttons[i]->setVisible(roles[i] != TButtonRole::None);
        Buttons[i]->setEnabled(true);
        Buttons[i]->setText(RoleCaption(roles[i]));
        // defaultButton counts from 1, so a value of 2 marks Buttons[1]; a value outside 1 to 3
        // leaves no default button.
        Buttons[i]->setDefault(i + 1 == defaultButton);
    }
    // The default second button also comes first in the tab order.
    if (defaultButton == 2)
        setTabOrder(Buttons[1], Buttons[0]);
}

void TDataForm::SetProgressRange(int minimum, int maximum) {
    Progress->setRange(minimum, maximum);
}
int TDataForm::ProgressMinimum() const {
    return Progress->minimum();
}
void TDataForm::SetProgress(int position) {
    Progress->setValue(position);
}

void TDataForm::SetGrid(const TGridRows& rows) {
    // The dialog widens to show the columns whole.
    const int wanted = FillDifferenceGrid(Grid, rows);
    // The frame and the vertical scroll bar are added so that the whole columns fit. For example,
    // wanted 436 plus frame 19 plus margins 22 gives 477, which is below 494, so the dialog keeps
    // its width.
    const int frame = 2 * Grid->frameWidth() + Grid->verticalScrollBar()->sizeHint().width();
    const int margins = layout() ? layout()->contentsMargins().left() + layout()->contentsMargins().right() : 0;
    if (wanted + frame + margins > width())
        resize(wanted + frame + margins, height());
}

void TDataForm::EnableButton(TButtonSlot slot, bool enabled) {
    // A button that cannot act is not offered at all; the next style brings it back.
    QPushButton* button = Button(slot);
    button->setEnabled(enabled);
    if (!enabled)
        button->setVisible(false);
}

void TDataForm::Close(TModalResult result) {
    done(static_cast<int>(result));
}

void TDataForm::ArmClosing(const std::string& caption, TModalResult result) {
    Buttons[0]->setText(FromUtf8(caption));
    Buttons[0]->setVisible(true);
    FirstButtonResult = result;
    ClosingTimer.start(ClosingDelayMs);
}

QPushButton* TDataForm::Button(TButtonSlot slot) const {
    return Buttons[static_cast<int>(slot) - 1];
}

// Maps a slot to the role the current layout gives it; an unknown slot has no role.
TButtonRole TDataForm::RoleOf(TButtonSlot slot) const {
    switch (slot) {
    case TButtonSlot::First:
        return Layout.First;
    case TButtonSlot::Second:
        return Layout.Second;
    case TButtonSlot::Third:
        return Layout.Third;
    }
    return TButtonRole::None;
}

void TDataForm::Press(TButtonSlot slot) {
    // Stopping the timer here keeps a button pressed by hand from being followed by the timer's
    // own press.
    ClosingTimer.stop();
    // An armed first button closes with its preset result whatever role the layout gives it.
    if (slot == TButtonSlot::First && FirstButtonResult) {
        done(static_cast<int>(*FirstButtonResult));
        return;
    }
    const TButtonRole role = RoleOf(slot);
    switch (role) {
    case TButtonRole::Confirm:
        if (Layout.PasswordVisible)
            return ConfirmPassword();
        if (Layout.ModuleChoice && Data)
            Data->Service.IsdnModule = static_cast<std::uint32_t>(std::max(0, List->currentIndex()));
        done(static_cast<int>(TModalResult::OK));
        return;
    case TButtonRole::Cancel:
        // Cancel in the grid style first copies every cell, with empty text for a missing item. It
        // hands the rows to the host's difference window at the dialog's position, so the grid
        // stays visible after the dialog closes.
        if (Layout.GridVisible) {
            TGridRows rows;
            for (int r = 0; r < Grid->rowCount(); ++r) {
                TGridRow row;
                for (int c = 0; c < 5; ++c)
                    row[static_cast<std::size_t>(c)] = Grid->item(r, c) ? Grid->item(r, c)->text().toStdString() : "";
                rows.push_back(row);
            }
            Host.ShowDifferences(rows, Grid->font(), pos());
        }
        done(static_cast<int>(TModalResult::Cancel));
        return;
    case TButtonRole::Help:
        // Help leaves the dialog open.
        Host.ShowHelpTopic(953);
        return;
    case TButtonRole::None:
        return;
    default:
        break;
    }
    // Any other role is decided by the engine when there is an image. Without an image the result
    // comes from ResultOfRole, and Yes or No also switch to a cancel style first. The dialog
    // closes only when the result is not None.
    TModalResult result = ResultOfRole(role);
    if (Data)
        result = PressTransferButton(*Data, *this, role);
    else if (role == TButtonRole::Yes || role == TButtonRole::No)
        SetStyle(role == TButtonRole::Yes ? DialogStyle::CancelOnly : DialogStyle::CancelMessage, 1);
    if (result != TModalResult::None)
        done(static_cast<int>(result));
}

void TDataForm::ConfirmPassword() {
    if (!Attempts || !Data) {
        done(static_cast<int>(TModalResult::Cancel));
        return;
    }
    // The supervisor level applies when the question fixes it or when the list's second entry is
    // chosen.
    const bool supervisor = SupervisorOnly || List->currentIndex() == 1;
    switch (Attempts->Try(Password->text().toStdString(), supervisor, Host.Now())) {
    case TPasswordAttempts::TOutcome::Granted:
        done(static_cast<int>(TModalResult::OK));
        return;
    // A wrong password that still has tries left keeps the dialog open, changes the first line and
    // clears the field.
    case TPasswordAttempts::TOutcome::TryAgain:
        First->setText(Text(9704));
        Password->clear();
        Password->setFocus();
        return;
    case TPasswordAttempts::TOutcome::Refused:
        done(static_cast<int>(TModalResult::Cancel));
        return;
    }
}

void TDataForm::ShowDigest() {
    if (!Data)
        return;
    // The digest uses the same level rule as ConfirmPassword. The update stamp is renewed just
    // before the digest is computed from it.
    const std::uint8_t level = (SupervisorOnly || List->currentIndex() == 1) ? Access::Supervisor : Access::User;
    RenewUpdateStamp(Host.UpdateStamp(), Host.Now());
    Code->setText(QString::fromStdString(DigestText(ServiceDigest(*Data, level, Host.UpdateStamp()))));
    Code->setVisible(true);
}

bool TDataForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Prompt && event->type() == QEvent::MouseButtonDblClick) {
        ShowDigest();
        // Returning true consumes the double click, so the label does not handle it as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zelvo
