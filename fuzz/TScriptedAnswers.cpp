/*
 * Carries out the script that the header sets out. The model answers first, then one script byte
 * picks what is handed back. The runner reads its button choices from this same input.
 */
#include "TScriptedAnswers.h"

namespace zelvo::fuzz {

std::optional<std::vector<std::uint8_t>> TScriptedAnswers::Answer(ConstBytes request) {
    // An exhausted script answers nothing, and the model never sees the request.
    if (Input.Empty())
        return std::nullopt;
    // The model sees every request, so that what was written is what a later read finds.
    std::optional<std::vector<std::uint8_t>> answer = Model.Answer(request);
    switch (Input.Byte() % 8) {
    case 4:
        return std::nullopt;
    case 5:
        if (answer && !answer->empty()) {
            // The empty check keeps the modulo off zero. With an 11-byte answer, a byte of 30
            // picks index 8.
            const std::size_t at = Input.Byte() % answer->size();
            (*answer)[at] = Input.Byte();
        }
        return answer;
    case 6: {
        const std::size_t length = Input.Byte();
        if (!answer)
            answer.emplace();
        // Code 6 example: an 11-byte answer and a length of 20 takes 9 more input bytes, or fewer
        // if the input ends first.
        if (length <= answer->size()) {
            answer->resize(length);
        } else {
            const ConstBytes more = Input.Take(length - answer->size());
            answer->insert(answer->end(), more.begin(), more.end());
        }
        return answer;
    }
    case 7: {
        // A length byte of 0 here gives an empty answer, not no answer.
        const ConstBytes raw = Input.Take(Input.Byte());
        return std::vector<std::uint8_t>(raw.begin(), raw.end());
    }
    default:
        return answer;
    }
}

} // namespace zelvo::fuzz
