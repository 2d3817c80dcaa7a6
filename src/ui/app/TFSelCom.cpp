/*
 * Builds a two-page dialog of communication settings, fills it from TSettings, and copies the
 * edited values back only when the owner calls Store. The constructor builds both pages, then Fill
 * sets every field. The active-device radio group drives ShowActiveDevice, which greys the groups
 * of the transports not chosen. OK runs Check, which walks the fields in a fixed order; through
 * Refuse it brings the first bad field's page forward and explains the problem, leaving the dialog
 * open. Store reads the fields again and keeps an earlier or a default value wherever a field does
 * not read as valid.
 */
#include "app/TFSelCom.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "app/CommFields.h"
#include "app/TSettings.h"
#include "link/DottedAddress.h"
#include "link/LinkConstants.h"
#include "link/PortSettings.h"
#include "widgets/CenterOver.h"
#include "widgets/DialogButtons.h"
#include "widgets/TModals.h"
#include "widgets/TQuestions.h"
#include "widgets/TRadioGroup.h"
#include "widgets/TTabSheet.h"
#include "widgets/TTranslator.h"
#include "widgets/Tags.h"

namespace zelvo {

namespace {

// The local transports in the order of the choice: COM, TCP/IP, UDP.
constexpr std::array<TTransportCode, 3> LocalTransports = {TTransportCode::Serial, TTransportCode::Tcp,
                                                           TTransportCode::Udp};
// The COM speeds offered on the local page; the modem list adds 115200 to these.
constexpr std::array<int, 4> LocalSpeeds = {9600, 19200, 38400, 57600};
constexpr std::array<int, 5> ModemSpeeds = {9600, 19200, 38400, 57600, 115200};
// One hour in milliseconds: the upper bound of the poll interval and of both time-outs.
constexpr int LongestMilliseconds = 3'600'000;

QLabel* Label(const char* caption, int tag, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    SetTag(label, tag);
    return label;
}

QLineEdit* NumberField(int highest, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    // The validator only limits typing to 0..highest. The real lower bounds (1 for the ports and
    // the interval, the interval itself for the time-outs) are applied later through FieldNumber.
    field->setValidator(new QIntValidator(0, highest, field));
    return field;
}

// The group's title and labels go grey while its transport is not the chosen one; its
// fields stay editable, so the next transport can be prepared before it is chosen.
void ShowInUse(QGroupBox* group, bool inUse) {
    // Starting from the parent's palette each time means that a group put back into use gets the
    // normal colours again instead of keeping the grey ones.
    QPalette palette = group->parentWidget()->palette();
    // Only WindowText of the active and inactive colour groups is replaced. That colours the title
    // and labels, not the text inside the editors.
    if (!inUse)
        for (const QPalette::ColorGroup colours : {QPalette::Active, QPalette::Inactive})
            palette.setColor(colours, QPalette::WindowText, palette.color(QPalette::Disabled, QPalette::WindowText));
    group->setPalette(palette);
}

// The masked field wants each group at its own three places.
QString MaskedAddress(const std::string& address) {
    QStringList groups = QString::fromStdString(address).split('.');
    // A short address is padded to four groups. For example, "10.0" becomes "10 .0  .   .   ":
    // each group is cut or padded to exactly three characters, and any group past the fourth is
    // dropped.
    while (groups.size() < 4)
        groups << QString();
    for (QString& group : groups)
        group = group.trimmed().leftJustified(3, ' ', true);
    return groups.mid(0, 4).join('.');
}

} // namespace

TFSelCom::TFSelCom(QWidget* owner, TNLS& texts, const TSettings& settings) : QDialog(owner), Nls(texts) {
    SetTag(this, 6950);
    setWindowTitle(QStringLiteral("Parametry komunikace"));
    Tabs = new QTabWidget(this);
    auto* local = new TTabSheet(this);
    auto* modem = new TTabSheet(this);
    SetTag(local, 6920);
    SetTag(modem, 6921);
    Tabs->addTab(local, QString::fromUtf8("Lokální spojení"));
    Tabs->addTab(modem, QStringLiteral("Modem"));
    local->setLayout(BuildLocalPage(local));
    modem->setLayout(BuildModemPage(modem));

    const TDialogButtons buttons = MakeDialogButtons(this);
    Ok = buttons.Ok;
    Cancel = buttons.Cancel;
    Ok->setDefault(true);
    // OK does not accept directly. When Check fails it has already shown its message, and the
    // dialog stays open for correction.
    connect(Ok, &QPushButton::clicked, this, [this] {
        if (Check())
            accept();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Tabs);
    layout->addLayout(buttons.Row);

    // Connected before Fill, so from then on choosing a transport greys the other groups at once.
    connect(Device, &TRadioGroup::ItemIndexChanged, this, &TFSelCom::ShowActiveDevice);
    Fill(settings);
    // Translation and adjustSize run after every widget exists, so the dialog is sized with the
    // translated captions in place.
    TTranslator(texts).TranslateForm(this, true);
    adjustSize();
    CenterOver(owner, this);
}

QLayout* TFSelCom::BuildLocalPage(QWidget* page) {
    TcpBox = new QGroupBox(QStringLiteral("TCP/IP"), page);
    TcpAddressEdit = MakeAddressField(TcpBox);
    TcpHostEdit = new QLineEdit(TcpBox);
    TcpPortEdit = NumberField(65535, TcpBox);
    auto* tcp = new QFormLayout(TcpBox);
    tcp->addRow(Label("IP adresa", 6501, TcpBox), TcpAddressEdit);
    tcp->addRow(Label("Hostitel", 6952, TcpBox), TcpHostEdit);
    tcp->addRow(Label("Port", 3006, TcpBox), TcpPortEdit);

    ComBox = new QGroupBox(QStringLiteral("COM"), page);
    ComPortList = MakePortList(ComBox);
    ComSpeedList = MakeSpeedList(ComBox, LocalSpeeds);
    auto* com = new QFormLayout(ComBox);
    com->addRow(Label("Port", 3006, ComBox), ComPortList);
    com->addRow(Label("Rychlost", 6954, ComBox), ComSpeedList);

    UdpBox = new QGroupBox(QStringLiteral("UDP/IP"), page);
    UdpAddressEdit = MakeAddressField(UdpBox);
    UdpPortEdit = NumberField(65535, UdpBox);
    auto* udp = new QFormLayout(UdpBox);
    udp->addRow(Label("IP adresa", 6501, UdpBox), UdpAddressEdit);
    udp->addRow(Label("Port", 3006, UdpBox), UdpPortEdit);

    // The order of the items must match LocalTransports, because an item's index is used directly
    // as an index into that array.
    Device = new TRadioGroup(QString::fromUtf8("Aktivní zařízení"), {"COM", "TCP/IP", "UDP"}, page);
    SetTag(Device, 6922);

    auto* timing = new QGroupBox(QString::fromUtf8("Časování"), page);
    SetTag(timing, 9731);
    IntervalEdit = NumberField(LongestMilliseconds, timing);
    TimeOutEdit = NumberField(LongestMilliseconds, timing);
    TimeOutUdpEdit = NumberField(LongestMilliseconds, timing);
    auto* times = new QFormLayout(timing);
    times->addRow(Label("Interval dotazování (ms)", 9732, timing), IntervalEdit);
    times->addRow(Label("Čekání na odpověď (ms)", 9733, timing), TimeOutEdit);
    times->addRow(Label("Čekání na odpověď UDP (ms)", 9734, timing), TimeOutUdpEdit);

    auto* grid = new QGridLayout;
    grid->addWidget(TcpBox, 0, 0);
    grid->addWidget(ComBox, 0, 1);
    grid->addWidget(UdpBox, 1, 0);
    grid->addWidget(Device, 1, 1);
    // The timing group spans both columns below the four groups; the stretch on row 3 keeps the
    // rows packed at the top when the page is taller.
    grid->addWidget(timing, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    return grid;
}

QLayout* TFSelCom::BuildModemPage(QWidget* page) {
    InitEdit = new QLineEdit(page);
    ModemPortList = MakePortList(page);
    ModemSpeedList = MakeSpeedList(page, ModemSpeeds);
    PrefixEdit = new QLineEdit(page);
    // Tone and pulse share a parent that holds no other radio button, so checking one unchecks the
    // other.
    ToneButton = new QRadioButton(QString::fromUtf8("Tónově"), page);
    PulseButton = new QRadioButton(QString::fromUtf8("Pulsně"), page);
    UsePrefixBox = new QCheckBox(QString::fromUtf8("Používat prefix"), page);
    SetTag(ToneButton, 6955);
    SetTag(PulseButton, 6956);
    SetTag(UsePrefixBox, 6957);

    auto* dialling = new QHBoxLayout;
    dialling->addWidget(ToneButton);
    dialling->addWidget(PulseButton);
    dialling->addStretch();
    auto* form = new QFormLayout;
    form->addRow(Label("Inicializační řetězec", 6953, page), InitEdit);
    form->addRow(Label("Port", 3006, page), ModemPortList);
    form->addRow(Label("Rychlost", 6954, page), ModemSpeedList);
    form->addRow(Label("Prefix", 9730, page), PrefixEdit);
    form->addRow(QString(), dialling);
    form->addRow(QString(), UsePrefixBox);
    return form;
}

void TFSelCom::Fill(const TSettings& settings) {
    const TSettings::TCommunication& comm = settings.Comm;
    // The stored transport is an int and is matched against the codes' int values. A value not in
    // the list gives index -1: no button is checked and every transport group is greyed.
    const auto* chosen =
        std::ranges::find(LocalTransports, comm.Local, [](TTransportCode code) { return static_cast<int>(code); });
    Device->SetItemIndex(chosen == LocalTransports.end() ? -1 : static_cast<int>(chosen - LocalTransports.begin()));
    // Called directly, so the groups' grey state matches the loaded choice before the dialog is
    // first shown.
    ShowActiveDevice(Device->ItemIndex());

    TcpAddressEdit->setText(MaskedAddress(comm.IP));
    TcpHostEdit->setText(QString::fromStdString(comm.IPHost));
    TcpPortEdit->setText(QString::number(comm.IPPort));
    // One stored value holds both the port and the speed, so it fills two lists; the modem's value
    // does the same below.
    ShowPort(ComPortList, comm.Com);
    ShowSpeed(ComSpeedList, comm.Com);
    UdpAddressEdit->setText(MaskedAddress(comm.UDPHost));
    UdpPortEdit->setText(QString::number(comm.UDPPort));
    IntervalEdit->setText(QString::number(settings.Transfer.Interval));
    TimeOutEdit->setText(QString::number(settings.Transfer.TimeOut));
    TimeOutUdpEdit->setText(QString::number(settings.Transfer.TimeOutUDP));

    InitEdit->setText(QString::fromStdString(comm.ModemInit));
    ShowPort(ModemPortList, comm.Modem);
    ShowSpeed(ModemSpeedList, comm.Modem);
    PrefixEdit->setText(QString::fromStdString(comm.ModemPrefix));
    (comm.ModemTone ? ToneButton : PulseButton)->setChecked(true);
    UsePrefixBox->setChecked(comm.ModemUsePrefix);
}

void TFSelCom::ShowActiveDevice(int index) {
    // Index -1 maps to Closed, which matches none of the three, so all groups go grey. Index 2,
    // for example, selects Udp, and only the UDP/IP group keeps its normal colours.
    const TTransportCode code = index >= 0 ? LocalTransports[static_cast<std::size_t>(index)] : TTransportCode::Closed;
    ShowInUse(ComBox, code == TTransportCode::Serial);
    ShowInUse(TcpBox, code == TTransportCode::Tcp);
    ShowInUse(UdpBox, code == TTransportCode::Udp);
}

bool TFSelCom::Refuse(QWidget* field, int textId, const QString& detail) {
    // Brings forward the page that holds the field, so both the focus and the message point at
    // something visible.
    for (int i = 0; i < Tabs->count(); ++i)
        if (Tabs->widget(i)->isAncestorOf(field))
            Tabs->setCurrentIndex(i);
    field->setFocus();
    QString text = QString::fromStdString(Nls.GetText(textId));
    // For an address, the detail is the field's text without the mask's spaces; for example, "10
    // .0  .   .   " is shown as "10.0..".
    if (!detail.isEmpty())
        text += "\n" + detail;
    TQuestions::Inform(this, windowTitle(), text, QMessageBox::Warning);
    return false;
}

bool TFSelCom::Check() {
    // Checks run in this order: TCP address, UDP address, COM port, modem port, interval, then the
    // two time-outs. Only the first failure is reported. Both addresses and both ports are
    // required, even for transports that are not the active one.
    for (QLineEdit* address : {TcpAddressEdit, UdpAddressEdit})
        if (!CompactDottedAddress(address->text().toStdString()))
            return Refuse(address, 9735, address->text().remove(' '));
    for (QComboBox* port : {ComPortList, ModemPortList})
        if (ChosenPort(port).empty())
            return Refuse(port, 9738);
    const std::optional<int> interval = FieldNumber(IntervalEdit, 1, LongestMilliseconds);
    if (!interval)
        return Refuse(IntervalEdit, 9736);
    // A time-out may not be shorter than the interval just read. With an interval of 500, a
    // time-out of 400 is refused and 500 passes.
    for (QLineEdit* timeOut : {TimeOutEdit, TimeOutUdpEdit})
        if (!FieldNumber(timeOut, *interval, LongestMilliseconds))
            return Refuse(timeOut, 9737);
    return true;
}

bool TFSelCom::Run() {
    return TModals::Run(*this) == QDialog::Accepted;
}

void TFSelCom::Store(TSettings& settings) const {
    TSettings::TCommunication& comm = settings.Comm;
    const TSettings::TCommunication defaults;
    // With no transport chosen, the stored Local keeps its old value, and Port then copies that
    // old value.
    if (const int index = Device->ItemIndex(); index >= 0)
        comm.Local = static_cast<int>(LocalTransports[static_cast<std::size_t>(index)]);
    // The next link opens the chosen transport.
    comm.Port = comm.Local;
    comm.Com = PortSettingsFor(ChosenPort(ComPortList), ChosenSpeed(ComSpeedList));
    comm.Modem = PortSettingsFor(ChosenPort(ModemPortList), ChosenSpeed(ModemSpeedList));
    comm.ModemInit = InitEdit->text().toStdString();
    comm.ModemPrefix = PrefixEdit->text().toStdString();
    comm.ModemUsePrefix = UsePrefixBox->isChecked();
    comm.ModemTone = ToneButton->isChecked();
    // When Check has passed, the fall-backs for the addresses and times are never taken. The ports
    // are not checked, though: a port outside 1..65535, such as 0, stores the port of a
    // default-constructed TCommunication.
    comm.IP = CompactDottedAddress(TcpAddressEdit->text().toStdString()).value_or(comm.IP);
    comm.IPHost = TcpHostEdit->text().trimmed().toStdString();
    comm.IPPort = FieldNumber(TcpPortEdit, 1, 65535).value_or(defaults.IPPort);
    comm.UDPHost = CompactDottedAddress(UdpAddressEdit->text().toStdString()).value_or(comm.UDPHost);
    comm.UDPPort = FieldNumber(UdpPortEdit, 1, 65535).value_or(defaults.UDPPort);

    TSettings::TTransfer& times = settings.Transfer;
    // The interval is written first, so both time-outs are bounded by the new interval rather than
    // the old one.
    times.Interval = FieldNumber(IntervalEdit, 1, LongestMilliseconds).value_or(times.Interval);
    times.TimeOut = FieldNumber(TimeOutEdit, times.Interval, LongestMilliseconds).value_or(times.TimeOut);
    times.TimeOutUDP = FieldNumber(TimeOutUdpEdit, times.Interval, LongestMilliseconds).value_or(times.TimeOutUDP);
}

} // namespace zelvo
