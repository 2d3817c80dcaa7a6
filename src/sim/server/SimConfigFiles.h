// The simulator and configuration files: an exchange that starts out holding a file's
// configuration, and an exchange that saves what it holds into a file.
#pragma once

#include <QString>
#include <optional>

#include "model/TExchangeModel.h"

namespace zelvo::sim {

// The exchange of the given setup's software version, holding the configuration of the file
// (any format the program loads, the oldest included). Its line counts and hardware revision
// are the file's. Nothing, with the reason in error, when the file cannot be loaded or does
// not fit that software.
std::optional<TExchangeModel> ModelFromConfigFile(const QString& path, const TExchangeSetup& setup, QString& error);

// Reads the exchange's whole configuration, as the program would, and saves it in the current
// file format through a temporary file, so the file is never seen half written. False, with
// the reason in error, when that fails.
bool SaveModelConfig(const TExchangeModel& model, const QString& path, QString& error);

} // namespace zelvo::sim
