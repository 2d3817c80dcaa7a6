/*
 * Builds small exchange models, one per software version in a fixed table, each on its first
 * request, and keeps them for the process. A byte picks one modulo the table's size.
 */
#include "ModelExchanges.h"

#include <array>
#include <memory>

namespace zelvo::fuzz {

namespace {

constexpr std::array<std::uint16_t, ModelCount> Versions = {0x0170, 0x0174, 0x0185, 0x0205,
                                                            0x0210, 0x0212, 0x0220, 0x0235};

sim::TExchangeSetup SmallExchange(std::uint16_t version) {
    return {.Version = version,
            .InternalLines = 8,
            .SystemPhones = 2,
            .ExternalLines = 4,
            .EmLines = 1,
            .GsmLines = 1,
            .IsdnChannels = 2,
            .SpeedDialParts = 2,
            .Seed = 3};
}

} // namespace

const sim::TExchangeModel& ModelExchange(std::uint8_t choice) {
    static std::array<std::unique_ptr<sim::TExchangeModel>, Versions.size()> models;
    // Any byte maps to a model: choice 10 gives index 2, version 0x0185.
    const std::size_t index = choice % Versions.size();
    if (!models[index])
        models[index] = std::make_unique<sim::TExchangeModel>(SmallExchange(Versions[index]));
    return *models[index];
}

} // namespace zelvo::fuzz
