#include "server/TSimExchange.h"

#include <cstdio>

#include "config/Bytes.h"
#include "engine/ServiceCommands.h"
#include "text/Cp1250.h"

namespace zelvo::sim {

namespace {

std::string Hex(ConstBytes bytes, std::size_t limit) {
    std::string text;
    char cell[4];
    for (std::size_t i = 0; i < bytes.size() && i < limit; ++i) {
        std::snprintf(cell, sizeof cell, "%02X ", bytes[i]);
        text += cell;
    }
    if (bytes.size() > limit)
        text += "... ";
    return text + "(" + std::to_string(bytes.size()) + " bytes)";
}

// The site data a modem connection begins with, as the log shows it: the key's four values and
// the dealer's, technician's and customer's names.
std::string SiteDataText(ConstBytes request) {
    std::string text = "key";
    std::size_t at = 2;
    for (int i = 0; i < 4 && at + 4 <= request.size(); ++i, at += 4) {
        char value[16];
        std::snprintf(value, sizeof value, " %08X", GetLe32(request, at));
        text += value;
    }
    for (const char* label : {"dealer", "technician", "customer"}) {
        std::string name;
        while (at < request.size() && request[at] != 0)
            name.push_back(static_cast<char>(request[at++]));
        ++at;
        text += std::string(", ") + label + " \"" + Cp1250ToUtf8(name) + "\"";
    }
    return text;
}

// The length of a service request whose command fixes it; 0 when it varies.
std::size_t ServiceRequestLength(std::uint8_t command) {
    switch (command) {
    case Command::Identify:
    case Command::EndOfWrite:
    case Command::Activate:
    case Command::ReadClock:
    case Command::TypeCheck:
    case Command::Memory:
    case Command::GsmStates:
        return 1;
    case Command::Trace:
    case Command::Prepare:
        return 2;
    case Command::IsdnControl:
        return 3;
    case Command::Records:
        return 4;
    case Command::SetClock:
        return 7;
    case Command::IsdnRecord:
        return 131;
    case Command::Chunk:
        return 259;
    default: // the reset's length depends on its kind, names and texts on themselves
        return 0;
    }
}

} // namespace

TSimExchange::TSimExchange(TExchangeModel model, const TSimFaults& faults, bool log, QObject* parent)
    : QObject(parent), Exchange(std::move(model)), Plan(faults), Counter(faults), Log(log) {
    if (faults.StatusOnce > 0)
        Exchange.AddFault({TFaultKind::Status, -1, -1, 1, static_cast<std::uint8_t>(faults.StatusOnce)});
    if (faults.IdentityHeader < 7) {
        const auto kept = static_cast<std::size_t>(1 + faults.IdentityHeader); // the status first
        Exchange.AddFault({TFaultKind::Short, 100, -1, -1, 0, kept});
    }
}

TPlannedAnswer TSimExchange::Answer(ConstBytes request, const char* transport) {
    TPlannedAnswer planned;
    planned.Faults = Counter.Next();
    planned.Payload = Exchange.Answer(request);
    if (planned.Faults.Drop)
        planned.Payload.reset();
    if (request.size() == 1 && request[0] == Command::EndOfWrite && planned.Payload && planned.Payload->size() == 1 &&
        planned.Payload->front() == 0)
        emit WriteCompleted();
    if (!request.empty() && request[0] == Command::SiteData && planned.Payload)
        std::fprintf(stderr, "site data: %s\n", SiteDataText(request).c_str());
    if (Log) {
        std::fprintf(stderr, "%s > %s\n", transport, Hex(request, 8).c_str());
        if (planned.Payload)
            std::fprintf(stderr, "%s < %s\n", transport, Hex(*planned.Payload, 8).c_str());
        else
            std::fprintf(stderr, "%s < (silent)\n", transport);
    }
    return planned;
}

std::optional<std::size_t> TSimExchange::RequestLength(ConstBytes stream) const {
    if (stream.empty())
        return std::nullopt;
    if (stream[0] != Command::Read && stream[0] != Command::Write) {
        // Service commands of a fixed length wait for all of it (an upload chunk may come in
        // pieces); the others are whatever came.
        const std::size_t fixed = ServiceRequestLength(stream[0]);
        if (fixed == 0)
            return stream.size();
        if (stream.size() < fixed)
            return std::nullopt;
        return fixed;
    }
    if (stream.size() < 3)
        return std::nullopt;
    if (stream[0] == Command::Read)
        return 3;
    const int block = stream[1];
    if (!Exchange.HasBlock(block) || stream[2] >= Exchange.PartCount(block))
        return stream.size(); // the model will refuse it whole
    const std::size_t length = 3 + Exchange.PartSize(block, stream[2]);
    if (stream.size() < length)
        return std::nullopt;
    return length;
}

} // namespace zelvo::sim
