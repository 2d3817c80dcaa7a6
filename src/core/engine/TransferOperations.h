// Reading and writing a whole configuration.
#pragma once

#include <string>
#include <vector>

#include "engine/TOperationRunner.h"

namespace zelvo {

class TData;

// Sets the image to factory values and reads every table from the exchange. True when the
// dialog closed with OK (the whole read went through); otherwise the image is marked
// incomplete from the block the read stopped at.
bool ReadConfiguration(TData& data, TOperationRunner& runner);

// What a read does once its blocks have stopped coming, whatever it received: the older
// layouts placed, the image put in its current form and order, and, unless whole, the block
// it stopped at kept as where the image is incomplete. Returns whole.
bool FinishRead(TData& data, TOperationRunner& runner, bool whole);

// Whether a read that did not go through received any table at all (one that ended while
// the exchange was still being identified leaves nothing worth keeping).
bool ReadReceivedTables(const TData& data);

// The block ids an incomplete image did not receive whole, in read order; empty when whole.
std::vector<int> MissingBlocks(const TData& data);

// A text (9702 or 9703) that names the first table an incomplete image lacks.
std::string IncompleteText(const TData& data, int textId);

// Writes every table to the exchange and stamps the change date into the modem settings.
// True when the image took over the exchange's hardware during the write. An incomplete
// image is refused with a message, and nothing is sent.
bool WriteConfiguration(TData& data, TOperationRunner& runner);

} // namespace zelvo
