// The exchange's side of a fuzz run: every request goes to a model exchange, and the input
// decides what comes back instead of the model's answer, if anything. One script byte per
// request, by its value modulo 8:
//   0-3  the model's answer;
//   4    no answer;
//   5    the model's answer with the byte at (next byte) replaced by (the byte after);
//   6    the model's answer cut to, or filled up from the input to, (next byte) bytes;
//   7    (next byte) bytes from the input.
// An input that has run out answers nothing, so every run ends in the engine's time-outs.
#pragma once

#include <optional>
#include <vector>

#include "TFuzzInput.h"
#include "config/Bytes.h"
#include "model/TExchangeModel.h"

namespace zelvo::fuzz {

class TScriptedAnswers {
public:
    TScriptedAnswers(sim::TExchangeModel& model, TFuzzInput& input) : Model(model), Input(input) {}

    std::optional<std::vector<std::uint8_t>> Answer(ConstBytes request);

private:
    sim::TExchangeModel& Model;
    TFuzzInput& Input;
};

} // namespace zelvo::fuzz
