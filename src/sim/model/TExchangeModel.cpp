/*
 * Simulates an exchange that answers request byte strings. The constructor clamps the setup,
 * creates the block contents and sets the type information. The layout functions take the same
 * clamped setup, so wire sizes match the stored blocks. Answer logs each request and sends it by
 * command to the handlers: block read and write, identify, type check, end of write, activate, or
 * the services. The first fault that matches may then drop or change the answer. Blocks, Faults,
 * the request log and the write and activation counters are shared by these calls.
 */
#include "model/TExchangeModel.h"

#include <algorithm>

#include "engine/ServiceCommands.h"
#include "model/ModelContent.h"
#include "model/ModelLayout.h"

namespace zelvo::sim {

namespace {

// Statuses the model answers with when a request makes no sense to it.
constexpr std::uint8_t UnknownBlock = 3;
constexpr std::uint8_t BadLength = 4;
constexpr std::uint8_t NotNow = 14;

std::vector<std::uint8_t> StatusAnswer(std::uint8_t status) {
    return {status};
}

} // namespace

// Read and write carry the block id in their second byte. These return -1 when that byte is
// missing, and any empty request returns -1. Other commands are mapped by BlockOfCommand.
int BlockOfRequest(ConstBytes request) {
    if (request.empty())
        return -1;
    if (request[0] == Command::Read || request[0] == Command::Write)
        return request.size() >= 2 ? request[1] : -1;
    return Command::BlockOfCommand(request[0]);
}

namespace {

// The setup within what an exchange can hold.
TExchangeSetup Clamped(TExchangeSetup setup) {
    setup.InternalLines = std::min<std::uint8_t>(setup.InternalLines, 56);
    // System telephones are capped at 30 and at the internal line count. For example, 10 internal
    // lines and 20 phones give 10 phones.
    setup.SystemPhones = std::min<std::uint8_t>(setup.SystemPhones, std::min<std::uint8_t>(30, setup.InternalLines));
    setup.ExternalLines = std::min<std::uint8_t>(setup.ExternalLines, 24);
    setup.EmLines = std::min<std::uint8_t>(setup.EmLines, 12);
    setup.GsmLines = std::min<std::uint8_t>(setup.GsmLines, 6);
    setup.IsdnChannels = std::min<std::uint8_t>(setup.IsdnChannels, 12);
    return setup;
}

TExchangeCounts CountsOf(const TExchangeSetup& setup) {
    return {setup.InternalLines, setup.ExternalLines, setup.EmLines, setup.GsmLines, setup.IsdnChannels};
}

} // namespace

TExchangeModel::TExchangeModel(const TExchangeSetup& setup)
    : Services(setup.Services, CountsOf(Clamped(setup))), Config(Clamped(setup)) {
    Blocks = GenerateModelBlocks(Config);
    TypeInfo.fill(0);
    TypeInfo[0] = 7; // an exchange type this program may configure
    TypeInfo[1] = 1;
}

// For example, version 0x0160 with 16 internal lines and 4 phones puts 12 in the third byte. The
// sixth byte packs GSM into the high four bits and E&M into the low four, and the clamped maxima
// of 6 and 12 both fit.
std::array<std::uint8_t, 7> TExchangeModel::Header() const {
    // Software below 1.70 counts its system telephones apart from the internal lines.
    const bool older = Config.Version < 0x0170;
    return {static_cast<std::uint8_t>(Config.Version >> 8),
            static_cast<std::uint8_t>(Config.Version),
            static_cast<std::uint8_t>(older ? Config.InternalLines - Config.SystemPhones : Config.InternalLines),
            Config.SystemPhones,
            Config.ExternalLines,
            static_cast<std::uint8_t>((Config.GsmLines << 4) | Config.EmLines),
            Config.IsdnChannels};
}

bool TExchangeModel::HasBlock(int blockId) const {
    return Blocks.contains(blockId);
}
std::size_t TExchangeModel::PartCount(int blockId) const {
    return ModelPartCount(Config, blockId);
}
std::size_t TExchangeModel::PartSize(int blockId, std::size_t part) const {
    return ModelPartSize(Config, blockId, part);
}
std::size_t TExchangeModel::PartOffset(int blockId, std::size_t part) const {
    return ModelPartOffset(Config, blockId, part);
}

// The ids come out in ascending order, because Blocks is a std::map.
std::vector<int> TExchangeModel::BlockIds() const {
    std::vector<int> ids;
    for (const auto& [id, bytes] : Blocks)
        ids.push_back(id);
    return ids;
}

// A BlockId or Part of -1 matches anything. The first matching fault in list order wins. A
// positive Times counts down, and the fault is removed when it reaches zero. Any other value keeps
// the fault for good.
bool TExchangeModel::FaultHits(int blockId, int part, TModelFault& hit) {
    for (auto it = Faults.begin(); it != Faults.end(); ++it) {
        if ((it->BlockId != -1 && it->BlockId != blockId) || (it->Part != -1 && it->Part != part))
            continue;
        hit = *it;
        if (it->Times > 0 && --it->Times == 0)
            Faults.erase(it);
        return true;
    }
    return false;
}

std::optional<std::vector<std::uint8_t>> TExchangeModel::Answer(ConstBytes request) {
    // A simulator may run for days: the log keeps the recent requests only.
    if (Requests.size() >= RequestLogLimit)
        Requests.erase(Requests.begin(), Requests.begin() + RequestLogLimit / 2);
    Requests.emplace_back(request.begin(), request.end());
    if (request.empty())
        return std::nullopt;
    const int blockId = BlockOfRequest(request);
    const bool configuration = request[0] == Command::Read || request[0] == Command::Write;
    // Non-configuration commands use part 0, so faults whose part is 0 or -1 can hit them.
    const int part = configuration && request.size() >= 3 ? request[2] : 0;

    // Restarting after a reset, the exchange hears nothing.
    if (Services.Silent())
        return std::nullopt;
    std::vector<std::uint8_t> answer;
    // The boot loader knows only who the exchange is and its global settings.
    const bool loaderRefuses = configuration && blockId != 0 && Services.InBootLoader();
    // Block 22 is refreshed from the services' port status before any read or write of it. Only as
    // many bytes as both hold are copied.
    if (configuration && blockId == 22 && HasBlock(22))
        std::copy_n(Services.PortStatus().begin(), std::min(Services.PortStatus().size(), Blocks.at(22).size()),
                    Blocks.at(22).begin());
    switch (loaderRefuses ? 0xFF : request[0]) {
    case 0xFF:
        answer = StatusAnswer(NotNow);
        break;
    case Command::Read:
        // A read shorter than three bytes names no part and gets BadLength.
        answer = request.size() >= 3 ? ReadAnswer(blockId, request[2]) : StatusAnswer(BadLength);
        break;
    case Command::Write:
        answer = request.size() >= 3 ? WriteAnswer(blockId, request[2], request.subspan(3)) : StatusAnswer(BadLength);
        break;
    case Command::Identify: {
        const auto header = Header();
        answer = {0};
        answer.insert(answer.end(), header.begin(), header.end());
        break;
    }
    case Command::EndOfWrite:
        WriteCompleted = true;
        answer = {0};
        break;
    case Command::Activate:
        ++Activations;
        answer = {0};
        break;
    case Command::TypeCheck:
        answer = {0};
        answer.insert(answer.end(), TypeInfo.begin(), TypeInfo.end());
        break;
    default:
        if (auto service = Services.Answer(request))
            answer = std::move(*service);
        else
            answer = StatusAnswer(UnknownBlock);
        break;
    }

    // Faults act only after the answer is built, so a write whose answer is dropped or changed has
    // already changed the stored block.
    TModelFault fault;
    if (!FaultHits(blockId, part, fault))
        return answer;
    switch (fault.Kind) {
    case TFaultKind::Silent:
        return std::nullopt;
    case TFaultKind::Status:
        return StatusAnswer(fault.Status);
    // This bumps the echoed block id byte. OtherPart below does the same to the part byte.
    case TFaultKind::OtherBlock:
        if (answer.size() >= 2)
            answer[1] = static_cast<std::uint8_t>(answer[1] + 1);
        return answer;
    case TFaultKind::OtherPart:
        if (answer.size() >= 3)
            answer[2] = static_cast<std::uint8_t>(answer[2] + 1);
        return answer;
    case TFaultKind::Short:
        answer.resize(std::min(answer.size(), fault.Keep));
        return answer;
    }
    return answer;
}

// A good answer is status 0, the block id and the part, followed by exactly that part's bytes
// taken from its offset.
std::vector<std::uint8_t> TExchangeModel::ReadAnswer(int blockId, std::uint8_t part) const {
    if (!HasBlock(blockId))
        return StatusAnswer(UnknownBlock);
    if (part >= PartCount(blockId))
        return StatusAnswer(BadLength);
    const auto& bytes = Blocks.at(blockId);
    const std::size_t offset = PartOffset(blockId, part);
    std::vector<std::uint8_t> answer = {0, static_cast<std::uint8_t>(blockId), part};
    answer.insert(answer.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                  bytes.begin() + static_cast<std::ptrdiff_t>(offset + PartSize(blockId, part)));
    return answer;
}

std::vector<std::uint8_t> TExchangeModel::WriteAnswer(int blockId, std::uint8_t part, ConstBytes data) {
    // These blocks can be read but never written, and a write to them is refused as UnknownBlock.
    if (!HasBlock(blockId) || blockId == 39 || blockId == 40 || blockId == 22 || blockId == 18 || blockId == 25)
        return StatusAnswer(UnknownBlock);
    // The payload must be exactly the part's size. For example, a part of block 15 at version 1.70
    // or later must carry 45 bytes.
    if (part >= PartCount(blockId) || data.size() != PartSize(blockId, part))
        return StatusAnswer(BadLength);
    auto& bytes = Blocks.at(blockId);
    std::ranges::copy(data, bytes.begin() + static_cast<std::ptrdiff_t>(PartOffset(blockId, part)));
    // Only writes that succeed are counted, one for each part written.
    ++WritesByBlock[blockId];
    return {0, static_cast<std::uint8_t>(blockId), part};
}

} // namespace zelvo::sim
