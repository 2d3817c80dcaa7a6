// Reading and writing a whole configuration.
#pragma once

#include "engine/TOperationRunner.h"

namespace zelvo {

class TData;

// Sets the image to factory values and reads every table from the exchange. True when the
// dialog closed with OK (the whole read went through).
bool ReadConfiguration(TData& data, TOperationRunner& runner);

// Writes every table to the exchange and stamps the change date into the modem settings.
// True when the image took over the exchange's hardware during the write.
bool WriteConfiguration(TData& data, TOperationRunner& runner);

} // namespace zelvo
