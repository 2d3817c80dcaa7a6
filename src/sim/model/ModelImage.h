// A whole configuration moved between a modelled exchange and an image. An exchange can be
// made to hold a configuration that was loaded from a file, and what an exchange holds can be
// read into an image exactly as the program reads an exchange, so that it can be saved.
//
// Both directions go through the engine's own blocks: the write builders lay the image out in
// the exchange's version (as a write to that exchange would send it), and the read is the
// ordinary whole read, answered by the model in process.
#pragma once

#include <cstdint>
#include <string>

#include "model/TExchangeModel.h"

namespace zelvo {
class TData;
}

namespace zelvo::sim {

// The setup of an exchange with the given software version that holds the image: the image's
// line counts and the hardware revision of its exchange information.
TExchangeSetup SetupOfImage(const TData& image, std::uint16_t version);

// Replaces the tables of the model by the image's, in the layouts of the model's version.
// Parts that the image leaves out (short-dial pool parts that no entry reaches) are zeros.
// Empty when done; otherwise why the image does not fit this exchange, and the model is
// left as it was.
std::string HoldImage(TExchangeModel& model, TData& image);

// Makes the model hold the factory values of its own line counts and modules (its
// passwords too, unless the setup names them): an exchange as it leaves the factory.
std::string HoldFactoryValues(TExchangeModel& model);

// Reads the whole configuration of a copy of the model, without its faults, into the image.
// False when the read did not go through.
bool ReadModelImage(TExchangeModel model, TData& image);

} // namespace zelvo::sim
