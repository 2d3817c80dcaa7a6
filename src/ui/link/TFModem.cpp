/*
 * Runs one modem action on the given port and shows its progress: hanging up, dialling the site,
 * or sending one command. The work starts only after the dialog is first shown. Run drives the
 * port and routes the port's replies into the Modem label through Port.ModemLabel. Finish turns
 * the port's result into a status text and a success flag. The dialog then closes itself after
 * OutcomeMs, with Outcome set to 1 for success or 2 for failure.
 */
#include "link/TFModem.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "link/ModemAnswer.h"
#include "link/TCommPax.h"
#include "text/TNLS.h"
#include "widgets/CenterOver.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace {

// The modem label's text for the results that say nothing by themselves.
int ResultText(int result) {
    // Results not listed here return 0, so the modem label keeps whatever the port last said.
    switch (result) {
    case ModemResult::Cancelled:
        return 7506;
    case ModemResult::NoEcho:
        return 7507;
    case ModemResult::NoAnswer:
        return 7508;
    default:
        return 0;
    }
}

} // namespace

TFModem::TFModem(QWidget* owner, const TNLS& texts, TCommPax& port, TModemAction action,
                 std::function<void(const QString&)> log)
    : QDialog(owner), Texts(texts), Port(port), Action(std::move(action)), Log(std::move(log)) {
    setWindowTitle(QStringLiteral("Modem"));
    Status = new QLabel(this);
    Modem = new QLabel(this);
    Status->setMinimumWidth(320);
    QFont bold = Status->font();
    bold.setBold(true);
    Status->setFont(bold);
    Cancel = new QPushButton(QString::fromStdString(Texts.CommonText(101)), this);
    // Cancel only raises Port.Cancel; it neither closes the dialog nor stops the timer.
    connect(Cancel, &QPushButton::clicked, this, [this] { Port.Cancel = true; });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Status);
    layout->addWidget(Modem);
    layout->addWidget(Cancel, 0, Qt::AlignHCenter);
    Closing.setSingleShot(true);
    // The timer is started only at the end of Run, so the dialog closes itself only after the
    // action has finished.
    connect(&Closing, &QTimer::timeout, this, [this] { done(Result()); });
    CenterOver(owner, this);
}

QString TFModem::StatusText() const {
    return Status->text();
}
QString TFModem::ModemText() const {
    return Modem->text();
}

void TFModem::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Started keeps a second show of the dialog from running the action again.
    if (!Started) {
        Started = true;
        // A zero-delay timer lets showEvent return so the dialog appears before the port work
        // begins.
        QTimer::singleShot(0, this, &TFModem::Run);
    }
}

void TFModem::Run() {
    const auto text = [this](int id) { return QString::fromStdString(Texts.GetText(id)); };
    // This hook is cleared again after the switch, so the port keeps no callback into this dialog
    // once Run ends.
    Port.ModemLabel = [this](const std::string& said) { Modem->setText(QString::fromStdString(said)); };
    bool success = false;
    switch (Action.Kind) {
    case TModemAction::TKind::HangUp:
        Status->setText(text(7501));
        Port.ModemStop();
        Status->setText(text(7503));
        success = true;
        break;
    case TModemAction::TKind::DialSite: {
        Status->setText(text(7500));
        // The prefix is added only when there is a number, so prefix "0" with "123" gives "0123",
        // while an empty number stays empty.
        const std::string number = Action.SiteNumber.empty() ? std::string() : Action.Command + Action.SiteNumber;
        if (Log) {
            Log(QStringLiteral("Modem : ") + QString::fromStdString(Action.Init));
            Log(QStringLiteral("Modem : ") + QString::fromStdString(number));
        }
        const int result = Port.ModemStart(Action.Init, Action.Pulse, number);
        success = Finish(result, true);
        break;
    }
    case TModemAction::TKind::Command:
        Status->setText(text(7500));
        // okIsSuccess is false here, so a bare Ok reply does not count; only Connected succeeds.
        success = Finish(Port.ModemOutPut(Action.Command, 40000), false);
        break;
    }
    Port.ModemLabel = nullptr;
    Cancel->setEnabled(false);
    Outcome = success ? 1 : 2;
    Closing.start(OutcomeMs);
}

// Connected always succeeds, and Ok succeeds only when okIsSuccess is set; any other result shows
// text 7504 and fails.
bool TFModem::Finish(int result, bool okIsSuccess) {
    const auto text = [this](int id) { return QString::fromStdString(Texts.GetText(id)); };
    if (const int said = ResultText(result))
        Modem->setText(text(said));
    if (result == ModemResult::Connected) {
        Status->setText(text(7502));
        return true;
    }
    if (result == ModemResult::Ok && okIsSuccess) {
        Status->setText(text(7513));
        return true;
    }
    Status->setText(text(7504));
    return false;
}

} // namespace zelvo
