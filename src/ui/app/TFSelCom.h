// The communication settings: on the local page the transport for local work (serial cable,
// TCP or UDP) with the address, port and speed of each, and the poll interval and answer
// time-outs; on the modem page the modem's port, speed, initialisation and dialling.
//
// The dialog is filled from the settings when it is made and changes nothing by itself: OK
// checks the input and keeps the dialog open with a message while something is wrong;
// after OK the owner takes the choices with Store and saves them.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace zelvo {

class TNLS;
class TRadioGroup;
class TSettings;

class TFSelCom : public QDialog {
    Q_OBJECT
public:
    TFSelCom(QWidget* owner, TNLS& texts, const TSettings& settings);

    // Shows the dialog modally; whether it was left with OK.
    bool Run();
    // Writes the choices into the settings: section "Communic", where the transport in use
    // becomes the chosen one, and the poll times of section "Set".
    void Store(TSettings& settings) const;

    // The choice among the local transports, in the order COM, TCP/IP, UDP.
    TRadioGroup* ActiveDevice() const { return Device; }
    QTabWidget* Pages() const { return Tabs; }
    QGroupBox* TcpGroup() const { return TcpBox; }
    QGroupBox* ComGroup() const { return ComBox; }
    QGroupBox* UdpGroup() const { return UdpBox; }
    QLineEdit* TcpAddress() const { return TcpAddressEdit; }
    QLineEdit* TcpHost() const { return TcpHostEdit; }
    QLineEdit* TcpPort() const { return TcpPortEdit; }
    QComboBox* ComPort() const { return ComPortList; }
    QComboBox* ComSpeed() const { return ComSpeedList; }
    QLineEdit* UdpAddress() const { return UdpAddressEdit; }
    QLineEdit* UdpPort() const { return UdpPortEdit; }
    QLineEdit* Interval() const { return IntervalEdit; }
    QLineEdit* TimeOut() const { return TimeOutEdit; }
    QLineEdit* TimeOutUdp() const { return TimeOutUdpEdit; }
    QLineEdit* ModemInit() const { return InitEdit; }
    QComboBox* ModemPort() const { return ModemPortList; }
    QComboBox* ModemSpeed() const { return ModemSpeedList; }
    QLineEdit* Prefix() const { return PrefixEdit; }
    QRadioButton* Tone() const { return ToneButton; }
    QRadioButton* Pulse() const { return PulseButton; }
    QCheckBox* UsePrefix() const { return UsePrefixBox; }
    QPushButton* OkButton() const { return Ok; }
    QPushButton* CancelButton() const { return Cancel; }

private:
    QLayout* BuildLocalPage(QWidget* page);
    QLayout* BuildModemPage(QWidget* page);
    void Fill(const TSettings& settings);
    void ShowActiveDevice(int index);
    // Whether every field can be stored; if not, says why at the first field that cannot.
    bool Check();
    // Shows the field and the message; false.
    bool Refuse(QWidget* field, int textId, const QString& detail = {});

    TNLS& Nls;
    QTabWidget* Tabs;
    TRadioGroup* Device = nullptr;
    QGroupBox* TcpBox = nullptr;
    QGroupBox* ComBox = nullptr;
    QGroupBox* UdpBox = nullptr;
    QLineEdit* TcpAddressEdit = nullptr;
    QLineEdit* TcpHostEdit = nullptr;
    QLineEdit* TcpPortEdit = nullptr;
    QComboBox* ComPortList = nullptr;
    QComboBox* ComSpeedList = nullptr;
    QLineEdit* UdpAddressEdit = nullptr;
    QLineEdit* UdpPortEdit = nullptr;
    QLineEdit* IntervalEdit = nullptr;
    QLineEdit* TimeOutEdit = nullptr;
    QLineEdit* TimeOutUdpEdit = nullptr;
    QLineEdit* InitEdit = nullptr;
    QComboBox* ModemPortList = nullptr;
    QComboBox* ModemSpeedList = nullptr;
    QLineEdit* PrefixEdit = nullptr;
    QRadioButton* ToneButton = nullptr;
    QRadioButton* PulseButton = nullptr;
    QCheckBox* UsePrefixBox = nullptr;
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;
};

} // namespace zelvo
