/*
 * Default texts are one shared empty table, and Null gives one shared default host.
 */
#include "engine/TEngineHost.h"

namespace zelvo {

const TNLS& TEngineHost::Texts() const {
    static const TNLS empty;
    return empty;
}

TEngineHost& TEngineHost::Null() {
    static TEngineHost host;
    return host;
}

} // namespace zelvo
