// A model of an exchange: its own tables, in the layouts its software version uses, and the
// answers to every request of the configuration read and write, with faults on demand.
// Pure C++, so the engine's tests drive it directly and the simulator serves it.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/Bytes.h"
#include "model/TServiceModel.h"

namespace zelvo::sim {

struct TExchangeSetup {
    std::uint16_t Version = 0x0220;
    std::uint8_t InternalLines = 16; // ports that behave as extensions, system-telephone ports included
    std::uint8_t SystemPhones = 0;
    std::uint8_t ExternalLines = 4;
    std::uint8_t EmLines = 0;
    std::uint8_t GsmLines = 0;
    std::uint8_t IsdnChannels = 0;
    std::uint8_t HardwareRevision = 20;
    std::uint8_t SpeedDialParts = 3; // pool parts that hold entries
    std::uint32_t Seed = 1;
    // The exchange's passwords (up to four symbols); empty: four seeded digits.
    std::string UserPassword = {};
    std::string SupervisorPassword = {};
    TServiceSetup Services = {};
};

enum class TFaultKind : std::uint8_t {
    Silent,     // no answer at all
    Status,     // an error status instead of the answer
    OtherBlock, // an answer that names another block
    OtherPart,  // an answer that names another part (a late answer to an earlier request)
    Short,      // an answer cut after its first Keep bytes
};

struct TModelFault {
    TFaultKind Kind = TFaultKind::Silent;
    int BlockId = -1; // -1: any request
    int Part = -1;    // -1: any part
    int Times = 1;    // how many matching requests it hits; -1: all of them
    std::uint8_t Status = 5;
    std::size_t Keep = 2; // Short: the bytes left of the answer
};

class TExchangeModel {
public:
    explicit TExchangeModel(const TExchangeSetup& setup);

    // The answer to one request payload; nothing when the exchange stays silent.
    std::optional<std::vector<std::uint8_t>> Answer(ConstBytes request);

    void AddFault(const TModelFault& fault) { Faults.push_back(fault); }
    void ClearFaults() { Faults.clear(); }

    const TExchangeSetup& Setup() const { return Config; }
    std::uint16_t Version() const { return Config.Version; }
    std::array<std::uint8_t, 7> Header() const;
    std::array<std::uint8_t, 16> TypeInfo{};

    // Whether the exchange knows a block, its parts and their sizes on the wire.
    bool HasBlock(int blockId) const;
    std::size_t PartCount(int blockId) const;
    std::size_t PartSize(int blockId, std::size_t part) const;
    std::size_t PartOffset(int blockId, std::size_t part) const;
    // The block's bytes: its parts one after the other, in the exchange's layout.
    std::vector<std::uint8_t>& Block(int blockId) { return Blocks.at(blockId); }
    const std::vector<std::uint8_t>& Block(int blockId) const { return Blocks.at(blockId); }
    std::vector<int> BlockIds() const;

    // What happened so far.
    static constexpr std::size_t RequestLogLimit = 8192;
    std::vector<std::vector<std::uint8_t>> Requests; // the most recent ones
    std::map<int, int> WritesByBlock;
    // The clock, the software and boot loader, the ISDN modules, the records, the panel's states.
    TServiceModel Services;
    bool WriteCompleted = false;
    int Activations = 0;

private:
    bool FaultHits(int blockId, int part, TModelFault& hit);
    std::vector<std::uint8_t> ReadAnswer(int blockId, std::uint8_t part) const;
    std::vector<std::uint8_t> WriteAnswer(int blockId, std::uint8_t part, ConstBytes data);

    TExchangeSetup Config;
    std::map<int, std::vector<std::uint8_t>> Blocks;
    std::vector<TModelFault> Faults;
};

// The block id a request payload addresses (configuration blocks by their id byte,
// service commands by their block number); -1 when unknown.
int BlockOfRequest(ConstBytes request);

} // namespace zelvo::sim
