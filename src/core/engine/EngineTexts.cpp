#include "engine/EngineTexts.h"

#include <algorithm>
#include <array>

#include "engine/BlockSequence.h"
#include "engine/TDialogStyle.h"
#include "engine/TLinkFault.h"
#include "engine/blocks/OlderLayouts.h"

namespace zelvo {

namespace {

constexpr std::array<std::uint8_t, 14> ModuleTypes = {0x00, 0x01, 0x10, 0x20, 0x21, 0x22, 0x23,
                                                      0x24, 0x25, 0x26, 0x30, 0x31, 0x40, 0x50};

// Ids the engine names directly: unit names, dialog captions and lines, results, end texts;
// the password questions; the configuration file's questions and messages.
constexpr std::array Literal = {
    1008, 1009, 2000, 2001, 2002, 2017, 2018, 2019, 2020, 2021, 2022, 2023, 2024, 2025, 2026, 2030, 2031, 2032, 2035,
    2036, 2037, 2038, 2040, 2046, 2047, 7115, 7401, 7402, 7403, 7404, 7407, 7450, 7461, 7462, 1016, 6055, 2006, 2015,
    2008, 2009, 2007, 2010, 2011, 2012, 2013, 2014, 2042, 2045, 2053, 6140, 9700, 9702, 9703, 9709, 9710, 9747,
    // the service operations
    2005, 2016, 2033, 2034, 2043, 2044, 7105, 7106, 7107, 7111, 7118, 7319, 7517, 8012, 8013, 9350, 9351, 9352};

// The blocks of the monitoring loop, which are not in the fixed part of the sequence.
constexpr std::array<int, 5> MonitorBlocks = {100, 14, 22, 105, 121};

// What the configuration file's loader says of a file that is none, and its saver of a
// file it could not write.
constexpr std::array FileMessages = {9722, 9700};

} // namespace

std::span<const std::uint8_t> KnownModuleTypes() {
    return ModuleTypes;
}

std::vector<TTextKey> EngineTexts() {
    std::vector<TTextKey> keys;
    const auto texty = [&](int id) { keys.push_back({TNlsSection::Texty, id}); };
    for (const int id : Literal)
        texty(id);
    for (const int id : FileMessages)
        texty(id);
    for (int id = 7463; id <= 7466; ++id)
        texty(id);
    for (int status = 2; status <= 11; ++status)
        texty(7449 + status);
    for (const int block : FixedSequence)
        if (block != NoBlock)
            texty(7000 + block);
    for (const int block : MonitorBlocks)
        texty(7000 + block);
    for (const std::uint8_t type : ModuleTypes)
        texty(ModuleTypeText(type));
    for (const TLinkFault fault : {TLinkFault::Unreachable, TLinkFault::Lost})
        texty(LinkFaultText(fault));
    for (const auto misfit : {TOlderLayoutMisfit::TooManyDialRecords, TOlderLayoutMisfit::RoutesBeyondOlder,
                              TOlderLayoutMisfit::RouteNameTooLong, TOlderLayoutMisfit::RouteNameLost,
                              TOlderLayoutMisfit::FourSymbolNumbers, TOlderLayoutMisfit::OlderThan170,
                              TOlderLayoutMisfit::ShortDialTooLong})
        texty(MisfitText(misfit));
    for (const auto role : {TButtonRole::Confirm, TButtonRole::Cancel, TButtonRole::Repeat, TButtonRole::Yes,
                            TButtonRole::Help, TButtonRole::No, TButtonRole::Ignore}) {
        const TButtonCaption caption = CaptionOfRole(role);
        keys.push_back({caption.Common ? TNlsSection::Common : TNlsSection::Texty, caption.TextId});
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

} // namespace zelvo
