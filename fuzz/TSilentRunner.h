// A runner for the file loaders: it shows nothing and grants the access level it is given
// whenever a password is asked for, so the loaders run to their end without a user.
#pragma once

#include "config/TData.h"
#include "engine/TOperationRunner.h"

namespace zelvo::fuzz {

class TSilentRunner : public TOperationRunner {
public:
    TModalResult RunTransferDialog(TData&, const TDialogSetup&) override { return TModalResult::Cancel; }
    void AskPassword(TData& data, const TPasswordQuestion&) override { data.AccessLevel = GrantedLevel; }

    std::uint8_t GrantedLevel = Access::Supervisor;
};

} // namespace zelvo::fuzz
