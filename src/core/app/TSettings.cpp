#include "app/TSettings.h"

#include <algorithm>
#include <system_error>

#include "app/DateTimeStamp.h"
#include "text/TProfileFile.h"

namespace zelvo {

namespace {

std::string Flag(bool value) {
    return value ? "1" : "0";
}

// Refusals of a value (a name with "=", a character the code page lacks) are reported but
// not retried: they would fail every later batch as well.
bool IsRetryable(TProfileError error) {
    return error == TProfileError::WriteFailed || error == TProfileError::ReadFailed ||
           error == TProfileError::TooLarge || error == TProfileError::UnsupportedEncoding;
}

} // namespace

TSettings::TSettings(TSettingsLocation location, std::filesystem::path programFolder)
    : Where(std::move(location)), ProgramFolder(std::move(programFolder)) {
    Main.PbxRoot = ProgramFolder.string();
}

TProfileFile TSettings::ReadFile() const {
    return TProfileFile::Read(Where.ReadPath()).File;
}

void TSettings::LoadWindowSettings() {
    const TProfileFile file = ReadFile();
    const TMainWindow defaults;
    Main.Width = file.Integer(SectionMain, "Width", defaults.Width);
    Main.Height = file.Integer(SectionMain, "Height", defaults.Height);
    Main.Left = file.Integer(SectionMain, "Left", defaults.Left);
    Main.Top = file.Integer(SectionMain, "Top", defaults.Top);
    Main.Placed = file.Value(SectionMain, "Width").has_value() && file.Value(SectionMain, "Height").has_value();
    Main.XSplit = file.Integer(SectionMain, "XSplit", defaults.XSplit);
    Main.Isdn = file.Boolean(SectionMain, "ISDN", defaults.Isdn);
    Main.Pbx = file.Boolean(SectionMain, "PBX", defaults.Pbx);
    Main.K7 = file.Boolean(SectionMain, "K7", defaults.K7);
    Main.PbxRoot = file.String(SectionMain, "PBXRoot", ProgramFolder.string());
    Main.LastFolder = file.String(SectionMain, "LastFolder");

    const TDateTimeParts zero;
    TDateTimeParts parts;
    parts.Year = file.Integer(SectionUpdate, "Year", zero.Year);
    parts.Month = file.Integer(SectionUpdate, "Month", zero.Month);
    parts.Day = file.Integer(SectionUpdate, "Day", zero.Day);
    parts.Hour = file.Integer(SectionUpdate, "Hour", zero.Hour);
    parts.Min = file.Integer(SectionUpdate, "Min", zero.Min);
    parts.Sec = file.Integer(SectionUpdate, "Sec", zero.Sec);
    parts.MSec = file.Integer(SectionUpdate, "MSec", zero.MSec);
    UpdateStamp = EncodeDateTime(parts).value_or(0.0);
}

void TSettings::LoadSettings() {
    const TProfileFile file = ReadFile();
    const TTransfer transfer;
    Transfer.Lang = file.String(SectionSet, "Lang", transfer.Lang);
    Transfer.Interval = file.Integer(SectionSet, "Interval", transfer.Interval);
    if (Transfer.Interval <= 0)
        Transfer.Interval = transfer.Interval;
    Transfer.MaxError = file.Integer(SectionSet, "MaxError", transfer.MaxError);
    Transfer.TimeOut = file.Integer(SectionSet, "TimeOut", transfer.TimeOut);
    Transfer.TimeOutUDP = file.Integer(SectionSet, "TimeOutUDP", transfer.TimeOutUDP);
    Transfer.TimeOutISDN = file.Integer(SectionSet, "TimeOutISDN", transfer.TimeOutISDN);
    Transfer.TimeOutDATA = file.Integer(SectionSet, "TimeOutDATA", transfer.TimeOutDATA);
    Transfer.TimeOutSAVEPROG = file.Integer(SectionSet, "TimeOutSAVEPROG", transfer.TimeOutSAVEPROG);
    Transfer.MaxNAK = file.Integer(SectionSet, "MaxNAK", transfer.MaxNAK);

    const TCommunication comm;
    Comm.Port = file.Integer(SectionCommunic, "Port", comm.Port);
    Comm.Com = file.String(SectionCommunic, "Com", comm.Com);
    Comm.Local = file.Integer(SectionCommunic, "Local", comm.Local);
    Comm.Modem = file.String(SectionCommunic, "Modem", comm.Modem);
    Comm.ModemInit = file.String(SectionCommunic, "ModemInit", comm.ModemInit);
    Comm.ModemPrefix = file.String(SectionCommunic, "ModemPrefix", comm.ModemPrefix);
    Comm.ModemUsePrefix = file.Boolean(SectionCommunic, "ModemUsePrefix", comm.ModemUsePrefix);
    Comm.ModemTone = file.Boolean(SectionCommunic, "ModemTone", comm.ModemTone);
    Comm.IP = file.String(SectionCommunic, "IP", comm.IP);
    Comm.IPHost = file.String(SectionCommunic, "IPHost", comm.IPHost);
    Comm.IPPort = file.Integer(SectionCommunic, "IPPort", comm.IPPort);
    Comm.UDPHost = file.String(SectionCommunic, "UDPHost", comm.UDPHost);
    Comm.UDPPort = file.Integer(SectionCommunic, "UDPPort", comm.UDPPort);
    Comm.ComTrace = file.Boolean(SectionCommunic, "ComTrace", comm.ComTrace);

    AccLog = file.Integer(SectionConnection, "AccLog", -1);
    TimeCyklus = file.Integer(SectionTime, "Cyklus", 1000);
    if (TimeCyklus <= 0)
        TimeCyklus = 1000;
}

void TSettings::LoadPanelSettings() {
    const TProfileFile file = ReadFile();
    const TPanel panel;
    Panel.Width = file.Integer(SectionPanel, "Width", panel.Width);
    Panel.Height = file.Integer(SectionPanel, "Height", panel.Height);
    Panel.Left = file.Integer(SectionPanel, "Left", panel.Left);
    Panel.Top = file.Integer(SectionPanel, "Top", panel.Top);
    Panel.Cyklus = file.Integer(SectionPanel, "Cyklus", panel.Cyklus);
    if (Panel.Cyklus <= 0)
        Panel.Cyklus = panel.Cyklus;
}

TSettings::TTechnicians TSettings::LoadTechnicians() const {
    return ReadFile().Entries(SectionTechnik);
}

TProfileError TSettings::SaveWindowSettings() {
    const TDateTimeParts stamp = DecodeDateTime(UpdateStamp);
    return Commit({
        {SectionMain, "Width", std::to_string(Main.Width)},
        {SectionMain, "Height", std::to_string(Main.Height)},
        {SectionMain, "Left", std::to_string(Main.Left)},
        {SectionMain, "Top", std::to_string(Main.Top)},
        {SectionMain, "XSplit", std::to_string(Main.XSplit)},
        {SectionUpdate, "Year", std::to_string(stamp.Year)},
        {SectionUpdate, "Month", std::to_string(stamp.Month)},
        {SectionUpdate, "Day", std::to_string(stamp.Day)},
        {SectionUpdate, "Hour", std::to_string(stamp.Hour)},
        {SectionUpdate, "Min", std::to_string(stamp.Min)},
        {SectionUpdate, "Sec", std::to_string(stamp.Sec)},
        {SectionUpdate, "MSec", std::to_string(stamp.MSec)},
    });
}

TProfileError TSettings::SaveLanguage(const std::string& code) {
    Transfer.Lang = code;
    return Commit({{SectionSet, "Lang", code}});
}

TProfileError TSettings::SaveLastFolder(const std::string& folder) {
    Main.LastFolder = folder;
    return Commit({{SectionMain, "LastFolder", folder}});
}

TProfileError TSettings::SaveCommSettings() {
    return Commit({
        {SectionCommunic, "Port", std::to_string(Comm.Port)},
        {SectionCommunic, "Com", Comm.Com},
        {SectionCommunic, "Local", std::to_string(Comm.Local)},
        {SectionCommunic, "Modem", Comm.Modem},
        {SectionCommunic, "ModemInit", Comm.ModemInit},
        {SectionCommunic, "ModemPrefix", Comm.ModemPrefix},
        {SectionCommunic, "ModemUsePrefix", Flag(Comm.ModemUsePrefix)},
        {SectionCommunic, "ModemTone", Flag(Comm.ModemTone)},
        {SectionCommunic, "IP", Comm.IP},
        {SectionCommunic, "IPHost", Comm.IPHost},
        {SectionCommunic, "IPPort", std::to_string(Comm.IPPort)},
        {SectionCommunic, "UDPHost", Comm.UDPHost},
        {SectionCommunic, "UDPPort", std::to_string(Comm.UDPPort)},
    });
}

TProfileError TSettings::SavePollTimes() {
    return Commit({
        {SectionSet, "Interval", std::to_string(Transfer.Interval)},
        {SectionSet, "TimeOut", std::to_string(Transfer.TimeOut)},
        {SectionSet, "TimeOutUDP", std::to_string(Transfer.TimeOutUDP)},
    });
}

TProfileError TSettings::SaveAccountingPosition(bool siteSelected) {
    std::vector<TWrite> writes{{SectionMain, "PBXRoot", Main.PbxRoot}};
    if (!siteSelected)
        writes.push_back({SectionConnection, "AccLog", std::to_string(AccLog)});
    return Commit(std::move(writes));
}

TProfileError TSettings::SavePanelSettings() {
    return Commit({
        {SectionPanel, "Width", std::to_string(Panel.Width)},
        {SectionPanel, "Height", std::to_string(Panel.Height)},
        {SectionPanel, "Left", std::to_string(Panel.Left)},
        {SectionPanel, "Top", std::to_string(Panel.Top)},
    });
}

TProfileError TSettings::SaveTechnicians(const TTechnicians& technicians) {
    std::vector<TWrite> writes;
    for (const auto& [name, password] : technicians)
        writes.push_back({SectionTechnik, name, password});
    return Commit(std::move(writes));
}

TProfileError TSettings::Commit(std::vector<TWrite> writes) {
    // Unsaved values go first so that this batch's newer values of the same keys win.
    std::vector<TWrite> batch = Unsaved;
    batch.insert(batch.end(), writes.begin(), writes.end());
    if (batch.empty())
        return TProfileError::None;

    std::error_code ignored;
    if (Where.PerUser)
        std::filesystem::create_directories(Where.Path.parent_path(), ignored);
    TProfileRead read = TProfileFile::Read(Where.ReadPath());
    TProfileError error = read.Error;
    if (error == TProfileError::BadEncoding)
        error = TProfileError::None; // the damaged bytes are kept as they are
    if (error == TProfileError::None) {
        for (const TWrite& write : batch)
            read.File.SetString(write.Section, write.Key, write.Value);
        error = read.File.EditError();
    }
    if (error == TProfileError::None)
        error = read.File.Write(Where.Path);

    if (error == TProfileError::None) {
        Unsaved.clear();
        FailureReported = false;
        return error;
    }
    if (IsRetryable(error)) {
        // Keep the batch for the next one, each key once with its latest value.
        std::vector<TWrite> kept;
        for (auto it = batch.rbegin(); it != batch.rend(); ++it) {
            const bool newer = std::any_of(kept.begin(), kept.end(), [&](const TWrite& write) {
                return write.Section == it->Section && write.Key == it->Key;
            });
            if (!newer)
                kept.push_back(*it);
        }
        Unsaved.assign(kept.rbegin(), kept.rend());
    }
    if (!FailureReported && !UnreportedError)
        UnreportedError = error;
    return error;
}

std::optional<TProfileError> TSettings::TakeWriteError() {
    auto error = UnreportedError;
    if (error)
        FailureReported = true;
    UnreportedError.reset();
    return error;
}

TLinkSettings TSettings::Link() const {
    TLinkSettings link;
    link.Local = static_cast<TTransportCode>(Comm.Local);
    link.Com = Comm.Com;
    link.Modem = Comm.Modem;
    link.Ip = Comm.IP;
    link.IpHost = Comm.IPHost;
    link.IpPort = static_cast<std::uint16_t>(Comm.IPPort);
    link.UdpHost = Comm.UDPHost;
    link.UdpPort = static_cast<std::uint16_t>(Comm.UDPPort);
    link.Interval = Transfer.Interval;
    link.MaxError = Transfer.MaxError;
    link.TimeOut = Transfer.TimeOut;
    link.TimeOutUdp = Transfer.TimeOutUDP;
    link.TimeOutIsdn = Transfer.TimeOutISDN;
    link.TimeOutData = Transfer.TimeOutDATA;
    link.TimeOutSaveProg = Transfer.TimeOutSAVEPROG;
    link.MaxNak = Transfer.MaxNAK;
    link.ComTrace = Comm.ComTrace;
    return link;
}

TEngineTimeouts TSettings::Timeouts() const { return Link().Ticks(); }

std::uint16_t TSettings::UdpAnswerTicks() const { return Link().UdpAnswerTicks(); }

} // namespace zelvo
