/*
 * Gathers the text keys of the internal-line page families into one list, then sorts it and drops
 * repeats so that each key appears once.
 */
#include "editors/PageTexts.h"

#include <algorithm>

#include "editors/internal/InternalLineMatrixTexts.h"
#include "editors/internal/InternalLineTexts.h"

namespace zelvo {

std::vector<TTextKey> PageTexts() {
    std::vector<TTextKey> keys;
    for (const auto& family : {InternalLineTexts(), InternalLineMatrixTexts()})
        keys.insert(keys.end(), family.begin(), family.end());
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

} // namespace zelvo
