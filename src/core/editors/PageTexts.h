// Every text the editor pages ask for by id, so that the language files can be checked to
// hold each of them in every language. A page family adds its list here.
#pragma once

#include <vector>

#include "text/TTextKey.h"

namespace zelvo {

// Sorted, each key once.
std::vector<TTextKey> PageTexts();

} // namespace zelvo
