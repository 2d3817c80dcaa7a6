/*
 * Loads and saves the program's settings by walking the key table. Each Load method reads the
 * whole file and fills only the keys of one read moment, falling back to the values of new
 * settings. Each Save method may first set a member, then turns one batch's keys into text. Commit
 * joins that text to earlier unsaved writes, reads the file again, applies everything and writes
 * the file to Where.Path. A batch that fails with a retryable error is kept in Unsaved for the
 * next commit, and the first unreported error waits for TakeWriteError.
 */
#include "app/TSettings.h"

#include <algorithm>
#include <system_error>
#include <type_traits>
#include <variant>

#include "app/DateTimeStamp.h"
#include "text/TProfileFile.h"

namespace zelvo {

namespace {

// Refusals of a value (a name with "=", a character the code page lacks) are reported but
// not retried: they would fail every later batch as well.
bool IsRetryable(TProfileError error) {
    return error == TProfileError::WriteFailed || error == TProfileError::ReadFailed ||
           error == TProfileError::TooLarge || error == TProfileError::UnsupportedEncoding;
}

} // namespace

TSettings::TSettings(TSettingsLocation location, std::filesystem::path programFolder)
    : Where(std::move(location)), ProgramFolder(std::move(programFolder)) {
    // Settings built in LoadKeys to supply defaults get this same program folder, so a missing
    // PBXRoot falls back to it.
    Main.PbxRoot = ProgramFolder.string();
}

TProfileFile TSettings::ReadFile() const {
    return TProfileFile::Read(Where.ReadPath()).File;
}

void TSettings::LoadKeys(const TProfileFile& file, TSettingsRead moment, TDateTimeParts& stamp) {
    // Missing keys take the member initialisers of these new settings. Missing stamp parts take
    // the defaults of TDateTimeParts, 1899-12-30 00:00, which encodes to 0.
    TSettings defaults(Where, ProgramFolder); // only read, through the table's pointers
    TDateTimeParts zero;
    const TSettingsValues into{*this, stamp};
    const TSettingsValues fallbacks{defaults, zero};
    for (const TSettingsKey& key : SettingsKeys()) {
        if (key.Read != moment)
            continue;
        std::visit(
            [&](auto* value) {
                using T = std::remove_pointer_t<decltype(value)>;
                // Both values come from the same accessor, so the alternative that std::get asks
                // for is always the one held.
                const T& fallback = *std::get<T*>(key.Value(fallbacks));
                if constexpr (std::is_same_v<T, int>) {
                    *value = file.Integer(key.Section, key.Name, fallback);
                    // Interval=0 in the file, for example, is replaced by the default from new
                    // settings.
                    if (key.Rule == TSettingsRule::Positive && *value <= 0)
                        *value = fallback;
                } else if constexpr (std::is_same_v<T, bool>) {
                    *value = file.Boolean(key.Section, key.Name, fallback);
                } else {
                    *value = file.String(key.Section, key.Name, fallback);
                }
            },
            key.Value(into));
    }
}

std::vector<TSettings::TWrite> TSettings::KeysOf(TSettingsWrite batch) {
    // The stamp is decoded from UpdateStamp so that the Window batch can write its parts as keys
    // of their own.
    TDateTimeParts stamp = DecodeDateTime(UpdateStamp);
    const TSettingsValues from{*this, stamp};
    std::vector<TWrite> writes;
    for (const TSettingsKey& key : SettingsKeys()) {
        if (key.Write != batch)
            continue;
        std::string text = std::visit(
            [](auto* value) -> std::string {
                using T = std::remove_pointer_t<decltype(value)>;
                if constexpr (std::is_same_v<T, int>)
                    return std::to_string(*value);
                else if constexpr (std::is_same_v<T, bool>)
                    return *value ? "1" : "0";
                else
                    return *value;
            },
            key.Value(from));
        writes.push_back({key.Section, key.Name, std::move(text)});
    }
    return writes;
}

void TSettings::LoadWindowSettings() {
    const TProfileFile file = ReadFile();
    TDateTimeParts stamp;
    LoadKeys(file, TSettingsRead::Window, stamp);
    const auto keys = SettingsKeys();
    // Placed depends on whether the keys are present, not on their values. Keys of any other rule
    // always pass.
    Main.Placed = std::all_of(keys.begin(), keys.end(), [&](const TSettingsKey& key) {
        return key.Rule != TSettingsRule::WindowSize || file.Value(key.Section, key.Name).has_value();
    });
    // Parts that form no date, such as Month=13 in the file, leave the stamp at 0.
    UpdateStamp = EncodeDateTime(stamp).value_or(0.0);
}

void TSettings::LoadSettings() {
    TDateTimeParts unused;
    LoadKeys(ReadFile(), TSettingsRead::Transfer, unused);
}

void TSettings::LoadPanelSettings() {
    TDateTimeParts unused;
    LoadKeys(ReadFile(), TSettingsRead::Panel, unused);
}

TSettings::TTechnicians TSettings::LoadTechnicians() const {
    return ReadFile().Entries(SectionTechnik);
}

TProfileError TSettings::SaveWindowSettings() {
    return Commit(KeysOf(TSettingsWrite::Window));
}

TProfileError TSettings::SaveLanguage(const std::string& code) {
    // The member is set before the commit, so the new value stays in memory even when the write
    // fails.
    Transfer.Lang = code;
    return Commit(KeysOf(TSettingsWrite::Language));
}

TProfileError TSettings::SaveLastFolder(const std::string& folder) {
    Main.LastFolder = folder;
    return Commit(KeysOf(TSettingsWrite::LastFolder));
}

TProfileError TSettings::SaveCommSettings() {
    return Commit(KeysOf(TSettingsWrite::Communication));
}

TProfileError TSettings::SavePollTimes() {
    return Commit(KeysOf(TSettingsWrite::PollTimes));
}

TProfileError TSettings::SaveAccountingPosition(bool siteSelected) {
    // The accounting root is always written, and the position only when no site is selected.
    std::vector<TWrite> writes = KeysOf(TSettingsWrite::AccountingRoot);
    if (!siteSelected) {
        const std::vector<TWrite> position = KeysOf(TSettingsWrite::AccountingPosition);
        writes.insert(writes.end(), position.begin(), position.end());
    }
    return Commit(std::move(writes));
}

TProfileError TSettings::SavePanelSettings() {
    return Commit(KeysOf(TSettingsWrite::Panel));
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
    // Errors here are ignored; a folder that is still missing makes the write below fail.
    if (Where.PerUser)
        std::filesystem::create_directories(Where.Path.parent_path(), ignored);
    // The file is read again on every commit, so keys outside the batch are kept as the file has
    // them. With a failed seed, the seed is read and the per-user path is written.
    TProfileRead read = TProfileFile::Read(Where.ReadPath());
    TProfileError error = read.Error;
    if (error == TProfileError::BadEncoding)
        error = TProfileError::None; // the damaged bytes are kept as they are
    if (error == TProfileError::None) {
        // Every value is already text, so SetString serves ints and booleans too.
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
    // Other errors drop the whole batch, together with the values that were unsaved before it.
    if (IsRetryable(error)) {
        // Keep the batch for the next one, each key once with its latest value.
        std::vector<TWrite> kept;
        // The walk runs from newest to oldest, so the first copy kept is the latest one, and the
        // reverse assign restores the order. For example, [Lang=en, Port=2, Lang=de] is kept as
        // [Port=2, Lang=de].
        for (auto it = batch.rbegin(); it != batch.rend(); ++it) {
            const bool newer = std::any_of(kept.begin(), kept.end(), [&](const TWrite& write) {
                return write.Section == it->Section && write.Key == it->Key;
            });
            if (!newer)
                kept.push_back(*it);
        }
        Unsaved.assign(kept.rbegin(), kept.rend());
    }
    // Only the first failure is held. After TakeWriteError, failures are not queued again until a
    // successful commit clears FailureReported.
    if (!FailureReported && !UnreportedError)
        UnreportedError = error;
    return error;
}

std::optional<TProfileError> TSettings::TakeWriteError() {
    // Taking the error marks it as reported, so repeats of a lasting failure stay quiet.
    auto error = UnreportedError;
    if (error)
        FailureReported = true;
    UnreportedError.reset();
    return error;
}

TLinkSettings TSettings::Link() const {
    TLinkSettings link;
    // Comm.Local is taken as a transport code as it stands.
    link.Local = static_cast<TTransportCode>(Comm.Local);
    link.Com = Comm.Com;
    link.Modem = Comm.Modem;
    link.Ip = Comm.IP;
    link.IpHost = Comm.IPHost;
    // Numbers above 65535 wrap: 70000 becomes 4464.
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

TEngineTimeouts TSettings::Timeouts() const {
    // Each call builds a new Link, so the result follows the current members.
    return Link().Ticks();
}

std::uint16_t TSettings::UdpAnswerTicks() const {
    return Link().UdpAnswerTicks();
}

} // namespace zelvo
