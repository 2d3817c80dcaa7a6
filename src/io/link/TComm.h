// The serial port: a device opened for reading and writing with its line settings, reads and
// writes that wait at most their time-outs, queue purging, DTR and the modem status lines.
// Every failure is thrown as ECommError.
//
// Port names: "COMn" opens the system's n-th serial port, anything else is a device path.
// Line settings set on a closed port are applied when it opens; on an open port at once.
//
// Some devices have no modem control lines (a pseudo-terminal, for one): they refuse DTR and
// report every status line as off. HasModemLines tells, so that code which raises DTR on
// real hardware can leave it alone there.
#pragma once

#include <QObject>
#include <QSerialPort>
#include <QTimer>
#include <cstdint>
#include <string>

#include "config/Bytes.h"
#include "link/PortSettings.h"

namespace zelvo {

enum class TFlowControl : std::uint8_t {
    None,
    Cts,      // RTS/CTS handshake
    Dtr,      // DTR/DSR handshake; no port on this platform offers it
    Software, // XON/XOFF
    Default,  // leave the device's own setting
};

class TComm : public QObject {
    Q_OBJECT
public:
    explicit TComm(QObject* parent = nullptr);
    ~TComm() override;

    void Open();
    void Close();
    bool Enabled() const { return Port.isOpen(); }

    // Waits at most WriteTimeout / ReadTimeout; the bytes moved, or -1 when the wait timed out.
    int Write(ConstBytes bytes);
    int Read(Bytes buffer);
    int ReadTimeout = 1000;  // ms
    int WriteTimeout = 1000; // ms

    void PurgeIn();
    void PurgeOut();

    bool HasModemLines() const { return ModemLines; }
    bool Cts() { return Line(QSerialPort::ClearToSendSignal); }
    bool Dsr() { return Line(QSerialPort::DataSetReadySignal); }
    bool Ring() { return Line(QSerialPort::RingIndicatorSignal); }
    bool Rlsd() { return Line(QSerialPort::DataCarrierDetectSignal); }
    void SetDTR(bool on);

    const std::string& DeviceName() const { return Name; }
    void SetDeviceName(const std::string& name);
    std::int32_t BaudRate() const { return Baud; }
    void SetBaudRate(std::int32_t rate);
    TParity Parity() const { return ParityMode; }
    void SetParity(TParity parity);
    int DataBits() const { return Bits; }
    void SetDataBits(int bits);
    TStopBits StopBits() const { return Stops; }
    void SetStopBits(TStopBits stopBits);
    // The device and the line settings at once; only what differs is changed.
    TPortLine Line() const { return {Name, Baud, ParityMode, Bits, Stops}; }
    void SetLine(const TPortLine& line);
    TFlowControl FlowControl() const { return Flow; }
    void SetFlowControl(TFlowControl flow);

signals:
    // Bytes are waiting to be read.
    void RxChar(int count);
    // The carrier (RLSD) came or went; polled while the port is open.
    void RlsdChanged(bool on);
    // The device failed while open (unplugged, say); the port has been closed.
    void PortFailed(const QString& message);

protected:
    // Reads what has already arrived, without waiting; 0 when nothing has.
    int ReadWaiting(Bytes buffer);

private:
    bool Line(QSerialPort::PinoutSignal line);
    void ApplyLineSettings();
    template <typename T> void Change(T& field, T value);
    void PollCarrier();
    void HandleError(QSerialPort::SerialPortError error);

    QSerialPort Port;
    QTimer CarrierTimer;
    std::string Name = "Com2";
    std::int32_t Baud = 9600;
    TParity ParityMode = TParity::None;
    int Bits = 8;
    TStopBits Stops = TStopBits::One;
    TFlowControl Flow = TFlowControl::Default;
    bool ModemLines = false;
    bool Carrier = false;
};

} // namespace zelvo
