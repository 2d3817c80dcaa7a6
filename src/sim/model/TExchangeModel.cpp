#include "model/TExchangeModel.h"

#include <algorithm>

#include "model/ModelContent.h"
#include "model/ModelLayout.h"

namespace zelvo::sim {

namespace {

// Service commands and the block numbers the program knows them by.
constexpr std::uint8_t ReadCommand = 0;
constexpr std::uint8_t WriteCommand = 1;
constexpr std::uint8_t IdentifyCommand = 2;
constexpr std::uint8_t EndOfWriteCommand = 3;
constexpr std::uint8_t ActivateCommand = 6;
constexpr std::uint8_t TypeCommand = 13;

// Statuses the model answers with when a request makes no sense to it.
constexpr std::uint8_t UnknownBlock = 3;
constexpr std::uint8_t BadLength = 4;
constexpr std::uint8_t NotNow = 14;

std::vector<std::uint8_t> StatusAnswer(std::uint8_t status) {
    return {status};
}

} // namespace

int BlockOfRequest(ConstBytes request) {
    if (request.empty())
        return -1;
    switch (request[0]) {
    case ReadCommand:
    case WriteCommand:
        return request.size() >= 2 ? request[1] : -1;
    case IdentifyCommand:
        return 100;
    case EndOfWriteCommand:
        return 101;
    case ActivateCommand:
        return 102;
    case TypeCommand:
        return 108;
    case 7:
        return 103;
    case 9:
    case 10:
        return 105;
    case 11:
        return 106;
    case 12:
        return 107;
    case 19:
        return 104;
    case 20:
        return 110;
    case 21:
        return 111;
    case 22:
        return 112;
    case 23:
        return 113;
    case 40:
        return 115;
    case 41:
        return 118;
    case 45:
        return 121;
    default:
        return -1;
    }
}

namespace {

TExchangeCounts CountsOf(const TExchangeSetup& setup) {
    return {std::min<std::size_t>(setup.InternalLines, 56), std::min<std::size_t>(setup.ExternalLines, 24),
            std::min<std::size_t>(setup.EmLines, 12), std::min<std::size_t>(setup.GsmLines, 6),
            std::min<std::size_t>(setup.IsdnChannels, 12)};
}

} // namespace

TExchangeModel::TExchangeModel(const TExchangeSetup& setup) : Services(setup.Services, CountsOf(setup)), Config(setup) {
    Config.InternalLines = std::min<std::uint8_t>(Config.InternalLines, 56);
    Config.SystemPhones = std::min<std::uint8_t>(Config.SystemPhones, std::min<std::uint8_t>(30, Config.InternalLines));
    Config.ExternalLines = std::min<std::uint8_t>(Config.ExternalLines, 24);
    Config.EmLines = std::min<std::uint8_t>(Config.EmLines, 12);
    Config.GsmLines = std::min<std::uint8_t>(Config.GsmLines, 6);
    Config.IsdnChannels = std::min<std::uint8_t>(Config.IsdnChannels, 12);
    Blocks = GenerateModelBlocks(Config);
    TypeInfo.fill(0);
    TypeInfo[0] = 7; // an exchange type this program may configure
    TypeInfo[1] = 1;
}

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

std::vector<int> TExchangeModel::BlockIds() const {
    std::vector<int> ids;
    for (const auto& [id, bytes] : Blocks)
        ids.push_back(id);
    return ids;
}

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
    const bool configuration = request[0] == ReadCommand || request[0] == WriteCommand;
    const int part = configuration && request.size() >= 3 ? request[2] : 0;

    // Restarting after a reset, the exchange hears nothing.
    if (Services.Silent())
        return std::nullopt;
    std::vector<std::uint8_t> answer;
    // The boot loader knows only who the exchange is and its global settings.
    const bool loaderRefuses = configuration && blockId != 0 && Services.InBootLoader();
    if (configuration && blockId == 22 && HasBlock(22))
        std::copy_n(Services.PortStatus().begin(), std::min(Services.PortStatus().size(), Blocks.at(22).size()),
                    Blocks.at(22).begin());
    switch (loaderRefuses ? 0xFF : request[0]) {
    case 0xFF:
        answer = StatusAnswer(NotNow);
        break;
    case ReadCommand:
        answer = request.size() >= 3 ? ReadAnswer(blockId, request[2]) : StatusAnswer(BadLength);
        break;
    case WriteCommand:
        answer = request.size() >= 3 ? WriteAnswer(blockId, request[2], request.subspan(3)) : StatusAnswer(BadLength);
        break;
    case IdentifyCommand: {
        const auto header = Header();
        answer = {0};
        answer.insert(answer.end(), header.begin(), header.end());
        break;
    }
    case EndOfWriteCommand:
        WriteCompleted = true;
        answer = {0};
        break;
    case ActivateCommand:
        ++Activations;
        answer = {0};
        break;
    case TypeCommand:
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

    TModelFault fault;
    if (!FaultHits(blockId, part, fault))
        return answer;
    switch (fault.Kind) {
    case TFaultKind::Silent:
        return std::nullopt;
    case TFaultKind::Status:
        return StatusAnswer(fault.Status);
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
    if (!HasBlock(blockId) || blockId == 39 || blockId == 40 || blockId == 22 || blockId == 18 || blockId == 25)
        return StatusAnswer(UnknownBlock);
    if (part >= PartCount(blockId) || data.size() != PartSize(blockId, part))
        return StatusAnswer(BadLength);
    auto& bytes = Blocks.at(blockId);
    std::ranges::copy(data, bytes.begin() + static_cast<std::ptrdiff_t>(PartOffset(blockId, part)));
    ++WritesByBlock[blockId];
    return {0, static_cast<std::uint8_t>(blockId), part};
}

} // namespace zelvo::sim
