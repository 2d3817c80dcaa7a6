// The engine host of the commands that only load and save files: texts, nothing else.
#pragma once

#include "engine/TEngineHost.h"

namespace zelvo::cli {

class TCliFileHost : public TEngineHost {
public:
    explicit TCliFileHost(const TNLS& texts) : Nls(texts) {}
    const TNLS& Texts() const override { return Nls; }

private:
    const TNLS& Nls;
};

} // namespace zelvo::cli
