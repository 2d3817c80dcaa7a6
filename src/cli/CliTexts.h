// The texts zelvo-cli prints: the English language file next to the program.
#pragma once

#include <filesystem>

#include "text/TNLS.h"

namespace zelvo::cli {

// Loads the English texts of the language file in the folder. A text the file lacks, or every
// text when there is no file, reads as its id, so a message never comes out empty.
void LoadCliTexts(TNLS& texts, const std::filesystem::path& folder);

} // namespace zelvo::cli
