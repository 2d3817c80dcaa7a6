/*
 * Wraps a QSerialPort in an interface that throws: failures to open, read, write or set the line
 * throw ECommError with errno from the failed call, while read and write timeouts return -1. Line
 * settings live in fields, and ApplyLineSettings pushes all of them to the port before Open and
 * after each setter, which takes back a refused value. When modem lines can be read, a timer polls
 * Rlsd and signals each change; a device that vanishes is closed from a queued call and reported
 * through PortFailed.
 */
#include "link/TComm.h"

#include <QDeadlineTimer>
#include <cerrno>
#include <sys/stat.h>

#include "link/ECommError.h"

namespace zelvo {

namespace {

constexpr int CarrierPollMs = 250;

// errno is cleared before each system call, so zero here means the call set none and the code
// becomes -1.
int SystemCode() {
    return errno != 0 ? errno : -1;
}

QSerialPort::Parity QtParity(TParity parity) {
    switch (parity) {
    case TParity::Odd:
        return QSerialPort::OddParity;
    case TParity::Even:
        return QSerialPort::EvenParity;
    case TParity::Mark:
        return QSerialPort::MarkParity;
    case TParity::Space:
        return QSerialPort::SpaceParity;
    case TParity::None:
        break;
    }
    return QSerialPort::NoParity;
}

QSerialPort::StopBits QtStopBits(TStopBits stopBits) {
    switch (stopBits) {
    case TStopBits::OneAndHalf:
        return QSerialPort::OneAndHalfStop;
    case TStopBits::Two:
        return QSerialPort::TwoStop;
    case TStopBits::One:
        break;
    }
    return QSerialPort::OneStop;
}

} // namespace

TComm::TComm(QObject* parent) : QObject(parent) {
    // RxChar carries the count of bytes waiting when readyRead fires.
    connect(&Port, &QSerialPort::readyRead, this, [this] { emit RxChar(static_cast<int>(Port.bytesAvailable())); });
    connect(&Port, &QSerialPort::errorOccurred, this, &TComm::HandleError);
    CarrierTimer.setInterval(CarrierPollMs);
    connect(&CarrierTimer, &QTimer::timeout, this, &TComm::PollCarrier);
}

TComm::~TComm() {
    Close();
}

void TComm::Open() {
    if (Port.isOpen())
        throw ECommError(CommErrorText::AlreadyOpen, -1);
    const std::string path = DevicePathOf(Name);
    struct stat info {};
    // A path that cannot be stat'ed is left to Port.open to refuse; only an existing path that is
    // not a character device is refused here.
    if (::stat(path.c_str(), &info) == 0 && !S_ISCHR(info.st_mode))
        throw ECommError(CommErrorText::InvalidHandle, -1, path + " is not a character device");
    Port.setPortName(QString::fromStdString(path));
    ApplyLineSettings(); // on a closed port: checks them and keeps them for the open
    errno = 0;
    if (!Port.open(QIODevice::ReadWrite)) {
        const int code = SystemCode();
        const std::string detail = path + ": " + Port.errorString().toStdString();
        Port.clearError();
        throw ECommError(CommErrorText::Access, code, detail);
    }
    // Reading the pins probes the driver: if that sets an error, modem lines count as unavailable,
    // Line reports false and no polling timer runs.
    Port.pinoutSignals();
    ModemLines = Port.error() == QSerialPort::NoError;
    Port.clearError();
    // The first Rlsd reading is stored so PollCarrier signals only later changes.
    Carrier = Rlsd();
    if (ModemLines)
        CarrierTimer.start();
}

void TComm::Close() {
    // The timer stops first so no poll reads a closed port; clearing ModemLines and Carrier lets
    // the next Open start fresh.
    CarrierTimer.stop();
    if (Port.isOpen())
        Port.close();
    Port.clearError();
    ModemLines = false;
    Carrier = false;
}

int TComm::Write(ConstBytes bytes) {
    if (!Port.isOpen())
        throw ECommError(CommErrorText::Write, -1, "the port is not open");
    if (bytes.empty())
        return 0;
    errno = 0;
    const auto size = static_cast<qint64>(bytes.size());
    if (Port.write(reinterpret_cast<const char*>(bytes.data()), size) != size)
        throw ECommError(CommErrorText::Write, SystemCode(), Port.errorString().toStdString());
    // write only queues the bytes; this loop waits until the port has sent them or WriteTimeout
    // has passed.
    const QDeadlineTimer deadline(WriteTimeout);
    while (Port.isOpen() && Port.bytesToWrite() > 0) {
        const int left = static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0));
        if (Port.waitForBytesWritten(left))
            continue;
        // A wait that ends by timeout, without an error, or past the deadline is no failure: the
        // call reports -1.
        if (Port.error() == QSerialPort::TimeoutError || Port.error() == QSerialPort::NoError ||
            deadline.hasExpired()) {
            Port.clearError();
            return -1; // what is left goes out later; nobody repeats it
        }
        throw ECommError(CommErrorText::Write, SystemCode(), Port.errorString().toStdString());
    }
    return static_cast<int>(size);
}

int TComm::Read(Bytes buffer) {
    if (!Port.isOpen())
        throw ECommError(CommErrorText::Read, -1, "the port is not open");
    if (buffer.empty())
        return 0;
    // Waits only when nothing is buffered; buffered bytes are returned at once, at most the
    // buffer's size.
    if (Port.bytesAvailable() == 0 && !Port.waitForReadyRead(ReadTimeout)) {
        if (Port.error() == QSerialPort::TimeoutError || Port.error() == QSerialPort::NoError) {
            Port.clearError();
            return -1;
        }
        throw ECommError(CommErrorText::Read, SystemCode(), Port.errorString().toStdString());
    }
    return ReadWaiting(buffer);
}

int TComm::ReadWaiting(Bytes buffer) {
    // Unlike Read, it never waits and returns 0 on a closed port instead of throwing.
    if (!Port.isOpen() || buffer.empty())
        return 0;
    errno = 0;
    const qint64 count = Port.read(reinterpret_cast<char*>(buffer.data()), static_cast<qint64>(buffer.size()));
    if (count < 0)
        throw ECommError(CommErrorText::Read, SystemCode(), Port.errorString().toStdString());
    return static_cast<int>(count);
}

void TComm::PurgeIn() {
    if (Port.isOpen())
        Port.clear(QSerialPort::Input);
}

void TComm::PurgeOut() {
    if (Port.isOpen())
        Port.clear(QSerialPort::Output);
}

bool TComm::Line(QSerialPort::PinoutSignal line) {
    // False rather than an error when the port is closed or its driver gives no modem lines.
    if (!Port.isOpen() || !ModemLines)
        return false;
    return Port.pinoutSignals().testFlag(line);
}

void TComm::SetDTR(bool on) {
    if (!Port.isOpen())
        throw ECommError(CommErrorText::NotOpen, -1);
    errno = 0;
    if (!Port.setDataTerminalReady(on)) {
        const int code = SystemCode();
        const std::string detail = Port.errorString().toStdString();
        Port.clearError();
        throw ECommError(CommErrorText::Escape, code, detail);
    }
}

void TComm::SetDeviceName(const std::string& name) {
    // The same name is accepted on an open port, so SetLine may pass the current device.
    if (Port.isOpen() && name != Name)
        throw ECommError(CommErrorText::AlreadyOpen, -1);
    Name = name;
}

void TComm::ApplyLineSettings() {
    // Each refusal throws, so settings after the refused one are not applied in that call.
    const auto refuse = [this](const std::string& what) {
        const int code = SystemCode();
        const std::string detail = what + ": " + Port.errorString().toStdString();
        Port.clearError();
        throw ECommError(CommErrorText::LineSettings, code, detail);
    };
    errno = 0;
    if (!Port.setBaudRate(Baud))
        refuse("baud rate " + std::to_string(Baud));
    if (!Port.setParity(QtParity(ParityMode)))
        refuse("parity");
    // Checked first because only 5 to 8 map onto QSerialPort::DataBits values.
    if (Bits < 5 || Bits > 8 || !Port.setDataBits(static_cast<QSerialPort::DataBits>(Bits)))
        refuse(std::to_string(Bits) + " data bits");
    if (!Port.setStopBits(QtStopBits(Stops)))
        refuse("stop bits");
    switch (Flow) {
    case TFlowControl::None:
        if (!Port.setFlowControl(QSerialPort::NoFlowControl))
            refuse("flow control");
        break;
    case TFlowControl::Cts:
        if (!Port.setFlowControl(QSerialPort::HardwareControl))
            refuse("flow control");
        break;
    case TFlowControl::Software:
        if (!Port.setFlowControl(QSerialPort::SoftwareControl))
            refuse("flow control");
        break;
    case TFlowControl::Dtr:
        refuse("DTR/DSR flow control");
        break;
    // Default leaves the port's flow control as it is.
    case TFlowControl::Default:
        break;
    }
}

// A line setting takes effect at once on an open port; one the port refuses is taken back.
template <typename T> void TComm::Change(T& field, T value) {
    const T previous = field;
    field = value;
    try {
        ApplyLineSettings();
    } catch (const ECommError&) {
        field = previous;
        try {
            // Reapplying the whole set with the previous value tries to put the port back as it
            // was before the call.
            ApplyLineSettings();
        } catch (const ECommError&) {
            // The port refuses its previous settings too; the first refusal is what matters.
        }
        throw;
    }
}

void TComm::SetLine(const TPortLine& line) {
    // The device goes first: on an open port with another device this throws before any setting
    // changes.
    SetDeviceName(line.Device);
    // Only differing values are changed, each undone alone if refused; values changed before a
    // refusal stay, and flow control is not part of a line.
    if (line.BaudRate != Baud)
        SetBaudRate(line.BaudRate);
    if (line.Parity != ParityMode)
        SetParity(line.Parity);
    if (line.DataBits != Bits)
        SetDataBits(line.DataBits);
    if (line.StopBits != Stops)
        SetStopBits(line.StopBits);
}

void TComm::SetBaudRate(std::int32_t rate) {
    Change(Baud, rate);
}
void TComm::SetParity(TParity parity) {
    Change(ParityMode, parity);
}
void TComm::SetDataBits(int bits) {
    Change(Bits, bits);
}
void TComm::SetStopBits(TStopBits stopBits) {
    Change(Stops, stopBits);
}
void TComm::SetFlowControl(TFlowControl flow) {
    Change(Flow, flow);
}

void TComm::PollCarrier() {
    // Signals only a change, compared with the state stored by Open or the last poll.
    const bool now = Rlsd();
    if (now != Carrier) {
        Carrier = now;
        emit RlsdChanged(now);
    }
}

void TComm::HandleError(QSerialPort::SerialPortError error) {
    if (error != QSerialPort::ResourceError)
        return;
    // The device has gone. Closing is left to a queued call: this may run inside a wait of
    // Write or Read, which must not find the port closed under it.
    const QString message = Port.errorString();
    QMetaObject::invokeMethod(
        this,
        [this, message] {
            // The port may have been closed before the queued call ran; then nothing is signalled.
            if (!Port.isOpen())
                return;
            Close();
            emit PortFailed(message);
        },
        Qt::QueuedConnection);
}

} // namespace zelvo
