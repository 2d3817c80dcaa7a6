// The modem dialog: hangs up, dials the current site, or sends one command, as soon as it is
// shown; the outcome stays in view for two seconds, then the dialog closes with 1 (success)
// or 2 (failure). Cancel stops a waiting request, which hangs up.
#pragma once

#include <QDialog>
#include <QTimer>
#include <functional>
#include <string>

class QLabel;
class QPushButton;

namespace zelvo {

class TCommPax;
class TNLS;

struct TModemAction {
    enum class TKind : std::uint8_t { HangUp, DialSite, Command } Kind = TKind::HangUp;
    std::string Command = {};    // Command: the command; DialSite: the dialling prefix
    std::string Init = {};       // DialSite: the initialisation string
    bool Pulse = false;          // DialSite: pulse dialling
    std::string SiteNumber = {}; // DialSite: the site's number; empty for a manual connection
};

class TFModem : public QDialog {
    Q_OBJECT
public:
    // log, when given, keeps the lines of the site's event log ("Modem : " …).
    TFModem(QWidget* owner, const TNLS& texts, TCommPax& port, TModemAction action,
            std::function<void(const QString&)> log = {});

    // How long the outcome stays in view; tests shorten it.
    static inline int OutcomeMs = 2000;
    int Result() const { return Outcome; }
    QString StatusText() const;
    QString ModemText() const;
    QPushButton* CancelButton() const { return Cancel; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Run();
    bool Finish(int result, bool okIsSuccess);

    const TNLS& Texts;
    TCommPax& Port;
    TModemAction Action;
    std::function<void(const QString&)> Log;
    QLabel* Status;
    QLabel* Modem;
    QPushButton* Cancel;
    QTimer Closing;
    bool Started = false;
    int Outcome = 0;
};

} // namespace zelvo
