/*
 * Answers the exchange's service commands by their first byte and keeps state between calls: a
 * clock held as an offset from Now, a software state switched by resets and by the upload sequence
 * Prepare, Chunk and Complete, ISDN module uploads and traces, and a byte-counted ring of records
 * read one record per request. Every answer starts with a status byte, 0 on success. Timed boots
 * and the silence after a reset are checked lazily: Answer, Silent and InBootLoader each call
 * ApplyDueReset first, so a due boot takes effect on the next of these calls.
 */
#include "model/TServiceModel.h"

#include <algorithm>
#include <fstream>

#include "config/ExchangeClock.h"
#include "engine/ServiceCommands.h"
#include "link/Crc32.h"

namespace zelvo::sim {

namespace {

// Status bytes of a failed command, each sent alone as the whole answer.
constexpr std::uint8_t BadLength = 4;
constexpr std::uint8_t NotNow = 14;
constexpr std::uint8_t CrcWrong = 1;
// Port state bytes, written into the first of a port's four bytes in Ports.
constexpr std::uint8_t IsdnLoader = 12;
constexpr std::uint8_t IsdnRunning = 14;
constexpr std::uint8_t GsmPort = 13;
// At four bytes per port this leaves room for 56 ports; state for ports beyond that is not stored.
constexpr std::size_t PortStatusSize = 224;
// A chunk request is the command byte, a 16-bit chunk number and exactly 256 data bytes: 259 bytes
// in all.
constexpr std::size_t ChunkSize = 256;
constexpr std::size_t IsdnRecordSize = 128;
// Each module's trace yields three text pieces, then an answer with no text that ends the run.
constexpr int TracePiecesPerRun = 3;

std::vector<std::uint8_t> Status(std::uint8_t status) {
    return {status};
}

// A sequence mismatch answers status 2 and the low 16 bits of the expected number, big-endian:
// expected 0x1234 gives {2, 0x12, 0x34}.
std::vector<std::uint8_t> Resync(std::uint32_t expected) {
    return {2, static_cast<std::uint8_t>(expected >> 8), static_cast<std::uint8_t>(expected)};
}

} // namespace

TServiceModel::TServiceModel(const TServiceSetup& setup, const TExchangeCounts& counts)
    : Setup(setup), Counts(counts), Ports(PortStatusSize, 0) {
    // The offset moves the host's time to the configured start; the exchange's clock then runs at
    // Now's rate.
    if (Setup.ClockStart)
        ClockOffset = *Setup.ClockStart - TSimClock::now();
    // GSM ports follow the internal, external and Em lines: with 16, 4 and 0 of them the first GSM
    // port is 20, its bytes at 80 and 81.
    const std::size_t gsmFirst = counts.InternalLines + counts.ExternalLines + counts.EmLines;
    for (std::size_t k = 0; k < counts.GsmLines; ++k) {
        Gsm.push_back({1, "Operator " + std::to_string(k + 1)});
        const std::size_t at = (gsmFirst + k) * 4;
        if (at + 1 < Ports.size()) {
            Ports[at] = GsmPort;
            Ports[at + 1] = 1; // registered
        }
    }
    // Two channels per ISDN module; every module starts in the running state.
    for (std::size_t module = 0; module < counts.IsdnChannels / 2; ++module)
        SetIsdnState(module, IsdnRunning, 0);
    for (const std::string& line : Setup.LogLines)
        AddLogRecord(line);
}

void TServiceModel::SetIsdnState(std::size_t module, std::uint8_t first, std::uint8_t second) {
    if (module >= Counts.IsdnChannels / 2)
        return;
    // ISDN ports come after the GSM ones, two per module, and both ports of a module get the same
    // two bytes.
    const std::size_t port =
        Counts.InternalLines + Counts.ExternalLines + Counts.EmLines + Counts.GsmLines + 2 * module;
    for (const std::size_t at : {port * 4, (port + 1) * 4})
        if (at + 1 < Ports.size()) {
            Ports[at] = first;
            Ports[at + 1] = second;
        }
}

void TServiceModel::AddLogRecord(std::string_view record) {
    if (record.empty())
        return;
    // A record's Position is the total byte count before it, so positions keep growing while old
    // records leave.
    Ring.push_back({RingEnd, std::string(record)});
    RingEnd += record.size();
    RingBytes += record.size();
    // The oldest records make room: a download that comes later reports them lost.
    while (RingBytes > Setup.LogCapacity && Ring.size() > 1) {
        RingBytes -= Ring.front().Bytes.size();
        Ring.pop_front();
    }
}

void TServiceModel::ApplyDueReset() {
    // TimedBoot is cleared before booting, so a scheduled boot fires once.
    if (TimedBoot && Now() >= *TimedBoot) {
        TimedBoot.reset();
        Resets.push_back(2);
        Boot();
        if (Setup.ResetSilence.count() > 0)
            SilentUntil = Now() + Setup.ResetSilence; // restarting, as after any reset
    }
}

bool TServiceModel::Silent() {
    ApplyDueReset();
    if (SilentUntil && Now() < *SilentUntil)
        return true;
    // Once the silence is over it is cleared, so later calls skip the comparison.
    SilentUntil.reset();
    return false;
}

bool TServiceModel::InBootLoader() {
    ApplyDueReset();
    return Software == TSoftwareState::BootLoader;
}

void TServiceModel::Boot() {
    // After an upload that did not finish there is no whole software to start.
    Software = HoldsWholeSoftware ? TSoftwareState::Running : TSoftwareState::BootLoader;
}

std::optional<std::vector<std::uint8_t>> TServiceModel::Answer(ConstBytes request) {
    if (request.empty())
        return std::nullopt;
    ApplyDueReset();
    switch (request[0]) {
    case Command::ReadClock:
        return ClockAnswer();
    case Command::SetClock:
        return SetClock(request);
    case Command::Reset:
        return ResetAnswer(request);
    case Command::Memory:
        return MemoryAnswer();
    case Command::Prepare:
        return Prepare(request);
    case Command::Chunk:
        return Chunk(request);
    case Command::Complete:
        return Complete(request);
    case Command::IsdnControl:
        return IsdnControl(request);
    case Command::IsdnRecord:
        return IsdnRecord(request);
    case Command::Trace:
        return Trace(request);
    case Command::Records:
        return Records(request);
    case Command::SiteData:
        // Everything after the command byte replaces the previous site data.
        SiteData.assign(request.begin() + 1, request.end());
        return Status(0);
    case Command::GsmStates:
        return GsmStates();
    default:
        return std::nullopt;
    }
}

std::vector<std::uint8_t> TServiceModel::ClockAnswer() const {
    // The exchange's clock is Now plus ClockOffset in local time, sent after status 0.
    const TExchangeClock clock = EncodeExchangeClock(ToLocalTime(Now() + ClockOffset));
    std::vector<std::uint8_t> answer = {0};
    answer.insert(answer.end(), clock.begin(), clock.end());
    return answer;
}

std::vector<std::uint8_t> TServiceModel::SetClock(ConstBytes request) {
    if (request.size() != 7)
        return Status(BadLength);
    // Six clock bytes follow the command byte; the encoded clock's last field is set to 0.
    const TExchangeClock sent = {request[1], request[2], request[3], request[4], request[5], request[6], 0};
    const std::optional<TLocalTime> time = DecodeExchangeClock(sent);
    if (!time)
        return Status(BadLength);
    const auto minute = FromLocalTime(*time);
    if (!minute)
        return Status(BadLength);
    // The request carries no seconds: the clock takes the minute and counts its seconds on
    // from where the present minute stands.
    const TSimClock::time_point now = Now();
    // intoMinute is how far the present moment is into its minute: at 10:05:42 it is 42 s, so
    // setting 11:00 makes the clock read 11:00:42 at once; if the conversion fails it is zero.
    const auto intoMinute = now - FromLocalTime([&] {
                                      TLocalTime start = ToLocalTime(now);
                                      start.Second = 0;
                                      return start;
                                  }())
                                      .value_or(now);
    ClockOffset = *minute + intoMinute - now;
    return Status(0);
}

std::vector<std::uint8_t> TServiceModel::ResetAnswer(ConstBytes request) {
    if (request.size() < 2)
        return Status(BadLength);
    // The eight-byte form with kind 1 schedules a boot; its clock fields come in another order
    // than in SetClock, bytes 6 and 7 first, then 2 to 5.
    if (request[1] == 1 && request.size() == 8) { // boot at a set time
        const TExchangeClock at = {request[6], request[7], request[2], request[3], request[4], request[5], 0};
        const std::optional<TLocalTime> time = DecodeExchangeClock(at);
        const auto when = time ? FromLocalTime(*time) : std::nullopt;
        if (!when)
            return Status(BadLength);
        // The instant is stored in Now's time base, the exchange's time minus ClockOffset, so
        // ApplyDueReset compares it with Now directly.
        TimedBoot = *when - ClockOffset; // the exchange's own clock decides
        return Status(0);
    }
    if (request.size() != 2 || request[1] > 2)
        return Status(BadLength);
    // Request kind to logged kind: 0 gives 0 and boots, 2 gives 1 and stays in the boot loader, 1
    // gives 3 and boots.
    switch (request[1]) {
    case 0:
        Resets.push_back(0);
        Boot();
        break;
    case 2:
        Resets.push_back(1);
        Software = TSoftwareState::BootLoader;
        break;
    default:
        Resets.push_back(3);
        Boot();
        break;
    }
    // Every immediate reset silences the exchange for ResetSilence when that is set.
    if (Setup.ResetSilence.count() > 0)
        SilentUntil = Now() + Setup.ResetSilence;
    return Status(0);
}

std::vector<std::uint8_t> TServiceModel::MemoryAnswer() const {
    std::vector<std::uint8_t> answer(17, 0);
    // Byte 1 is 255 while running; in the boot loader it is 0 with an external flash and 1
    // without.
    if (Software == TSoftwareState::Running)
        answer[1] = 255;
    else
        answer[1] = Setup.ExternalFlash ? 0 : 1;
    return answer;
}

std::vector<std::uint8_t> TServiceModel::Prepare(ConstBytes request) {
    // Uploads are taken only in the boot loader; Prepare discards earlier chunks and marks the
    // held software incomplete, so a reset before Complete leaves Boot in the boot loader.
    if (Software != TSoftwareState::BootLoader)
        return Status(NotNow);
    if (request.size() != 2)
        return Status(BadLength);
    ToExternalFlash = request[1] != 0;
    if (ToExternalFlash && !Setup.ExternalFlash)
        return Status(NotNow);
    Received.clear();
    ExpectedChunk = 0;
    HoldsWholeSoftware = false;
    return Status(0);
}

std::vector<std::uint8_t> TServiceModel::Chunk(ConstBytes request) {
    if (Software != TSoftwareState::BootLoader)
        return Status(NotNow);
    if (request.size() != 3 + ChunkSize)
        return Status(BadLength);
    // Chunk numbers are compared in 16 bits; a wrong number leaves Received unchanged and answers
    // the expected one.
    if (GetBe16(request, 1) != (ExpectedChunk & 0xFFFF))
        return Resync(ExpectedChunk);
    Received.insert(Received.end(), request.begin() + 3, request.end());
    ++ExpectedChunk;
    return Status(0);
}

std::vector<std::uint8_t> TServiceModel::Complete(ConstBytes request) {
    if (Software != TSoftwareState::BootLoader)
        return Status(NotNow);
    if (request.size() < 5)
        return Status(BadLength);
    // The CRC is big-endian in bytes 1 to 4; any bytes after it are the software's name.
    const std::uint32_t crc = static_cast<std::uint32_t>(request[1]) << 24 |
                              static_cast<std::uint32_t>(request[2]) << 16 |
                              static_cast<std::uint32_t>(request[3]) << 8 | request[4];
    // On a mismatch Received and the state stay as they were, so Complete can be sent again.
    if (Crc32(Received) != crc)
        return Status(CrcWrong);
    LoadedSoftware = Received;
    LoadedName.assign(request.begin() + 5, request.end());
    LoadedToExternalFlash = ToExternalFlash;
    HoldsWholeSoftware = true;
    // The accepted image is also written to SaveSoftware, replacing any earlier file there.
    if (!Setup.SaveSoftware.empty()) {
        std::ofstream out(Setup.SaveSoftware, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(LoadedSoftware.data()),
                  static_cast<std::streamsize>(LoadedSoftware.size()));
    }
    return Status(0);
}

std::vector<std::uint8_t> TServiceModel::IsdnControl(ConstBytes request) {
    if (request.size() != 3)
        return Status(BadLength);
    // Byte 2 equal to 9 starts an upload for the modules in the mask of byte 1; any other value
    // ends it and sets the modules of the last start's mask back to running.
    const bool start = request[2] == 9;
    if (start) {
        IsdnMask = request[1];
        ExpectedRecord = 0;
        IsdnSoftware.clear();
    } else {
        ++IsdnUploadsCompleted;
    }
    // Six mask bits are checked; SetIsdnState skips modules beyond the configured count.
    for (std::size_t module = 0; module < 6; ++module)
        if (IsdnMask & (1u << module))
            SetIsdnState(module, start ? IsdnLoader : IsdnRunning, start ? 1 : 0);
    return Status(0);
}

std::vector<std::uint8_t> TServiceModel::IsdnRecord(ConstBytes request) {
    if (request.size() != 3 + IsdnRecordSize)
        return Status(BadLength);
    if (GetBe16(request, 1) != (ExpectedRecord & 0xFFFF))
        return Resync(ExpectedRecord);
    IsdnSoftware.insert(IsdnSoftware.end(), request.begin() + 3, request.end());
    ++ExpectedRecord;
    return Status(0);
}

std::vector<std::uint8_t> TServiceModel::Trace(ConstBytes request) {
    if (request.size() != 2)
        return Status(BadLength);
    const std::uint8_t module = request[1];
    std::vector<std::uint8_t> answer = {0, module};
    // Module numbers are folded into six counters, so a request for module 6 shares module 0's
    // count.
    int& pieces = TracePieces[module % TracePieces.size()];
    // Three requests return pieces 1, 2 and 3; the fourth returns only {0, module} and resets the
    // count, so the fifth starts again at piece 1.
    if (pieces == TracePiecesPerRun) {
        pieces = 0;
        return answer; // nothing more: the trace ends
    }
    ++pieces;
    const std::string line = "module " + std::to_string(module + 1) + " trace piece " + std::to_string(pieces) + "\r\n";
    answer.insert(answer.end(), line.begin(), line.end());
    return answer;
}

std::vector<std::uint8_t> TServiceModel::Records(ConstBytes request) {
    if (request.size() != 4)
        return Status(BadLength);
    // With an empty ring the oldest position is RingEnd itself, and every request gets just the
    // end position.
    const std::uint64_t oldest = Ring.empty() ? RingEnd : Ring.front().Position;
    std::uint64_t start = oldest;
    std::uint8_t lost = 0;
    // Byte 1 zero reads from the oldest record; otherwise bytes 2 and 3 name a 16-bit position.
    if (request[1] != 0) {
        // The position the program names, as the latest place in the ring with those low bits.
        const std::uint16_t back = static_cast<std::uint16_t>(RingEnd - GetBe16(request, 2));
        // A position older than the oldest kept record sets the lost flag and reading starts at
        // the oldest instead.
        if (back > RingEnd - oldest) {
            lost = 1;
        } else {
            start = RingEnd - back;
        }
    }
    // The first record at or after start; a start inside a record skips to the next one.
    const auto next = std::find_if(Ring.begin(), Ring.end(), [&](const TRecord& r) { return r.Position >= start; });
    if (next == Ring.end())
        return {0, lost, static_cast<std::uint8_t>(RingEnd >> 8), static_cast<std::uint8_t>(RingEnd)};
    const std::uint64_t after = next->Position + next->Bytes.size();
    // One record per answer: status, lost flag, low 16 bits of the position after the record (for
    // the next request), those of RingEnd, then the record's bytes.
    std::vector<std::uint8_t> answer = {0,
                                        lost,
                                        static_cast<std::uint8_t>(after >> 8),
                                        static_cast<std::uint8_t>(after),
                                        static_cast<std::uint8_t>(RingEnd >> 8),
                                        static_cast<std::uint8_t>(RingEnd)};
    answer.insert(answer.end(), next->Bytes.begin(), next->Bytes.end());
    return answer;
}

std::vector<std::uint8_t> TServiceModel::GsmStates() const {
    std::vector<std::uint8_t> answer = {0};
    for (const TGsmModule& module : Gsm) {
        // Per module: state byte, 0, a flag for a name, then up to 12 name bytes and a closing 0.
        const std::string name = module.Operator.substr(0, 12);
        answer.push_back(module.State);
        answer.push_back(0);
        answer.push_back(name.empty() ? 0 : 1);
        if (!name.empty()) {
            answer.insert(answer.end(), name.begin(), name.end());
            answer.push_back(0);
        }
    }
    return answer;
}

} // namespace zelvo::sim
