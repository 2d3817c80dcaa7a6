// Runs an operation's transfer dialog against the scripted exchange, one request per tick,
// with the user's choices taken from the input too: a button whenever the engine has stopped,
// the access level at a password question, yes or no at a question. An input that has run out
// cancels wherever it can and presses the first button otherwise; a dialog still open after
// the tick limit is closed as cancelled.
//
// Every request must fit the request buffer: the buffer is exactly that long, so a block that
// writes past it is caught by the address sanitizer, and a longer length is a finding too.
#pragma once

#include <vector>

#include "TFuzzHost.h"
#include "TFuzzInput.h"
#include "TScriptedAnswers.h"
#include "engine/TOperationRunner.h"
#include "engine/TTransferEngine.h"

namespace zelvo::fuzz {

class TScriptedRunner : public TOperationRunner {
public:
    TScriptedRunner(TFuzzHost& host, sim::TExchangeModel& model, TFuzzInput& input)
        : Host(host), Input(input), Exchange(model, input) {}

    TModalResult RunTransferDialog(TData& data, const TDialogSetup& setup) override;
    void AskPassword(TData& data, const TPasswordQuestion& question) override;
    bool AskYesNo(const TDialogSetup& question) override;

    // One poll tick: the engine's request, if it has one, and the scripted answer to it.
    void Tick(TTransferEngine& engine);

    long TickLimit = 4000;

private:
    TFuzzHost& Host;
    TFuzzInput& Input;
    TScriptedAnswers Exchange;
    std::vector<std::uint8_t> Buffer = std::vector<std::uint8_t>(RequestBufferSize);
};

} // namespace zelvo::fuzz
