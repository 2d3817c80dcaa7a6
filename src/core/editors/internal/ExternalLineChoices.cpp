/*
 * Builds the external-line selector by appending runs of consecutive port codes, each labelled
 * with a language text and a 1-based index, then the ISDN channels and the closing "----".
 */
#include "editors/internal/ExternalLineChoices.h"

#include "config/TData.h"
#include "text/TNLS.h"

namespace zelvo {

std::vector<TPartyChoice> ExternalLineChoices(const TData& data, const TNLS& texts, int emTextId) {
    std::vector<TPartyChoice> choices;
    // The run's text is fetched once, and code firstCode + i gets text plus i + 1, so three analog
    // lines become 0x80..0x82 labelled 1..3.
    const auto run = [&](std::uint8_t firstCode, std::size_t count, int textId) {
        const std::string text = texts.GetText(textId);
        for (std::size_t i = 0; i < count; ++i)
            choices.push_back({static_cast<std::uint8_t>(firstCode + i), text + std::to_string(i + 1), {}});
    };
    run(0x80, data.ExternalLineCount(), AnalogLineTextId);
    run(0xC0, data.EmLineCount(), emTextId);
    run(0xA0, data.GsmLineCount(), GsmLineTextId);
    const std::string isdn = texts.GetText(IsdnLineTextId);
    for (std::size_t channel = 0; channel < data.IsdnChannelCount(); ++channel)
        choices.push_back({static_cast<std::uint8_t>(0xE0 + channel),
                           isdn + std::to_string(channel / 2 + 1) + (channel % 2 == 1 ? "L1" : ""),
                           {}});
    choices.push_back({0xFF, "----", {}});
    return choices;
}

} // namespace zelvo
