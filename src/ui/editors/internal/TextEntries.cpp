/*
 * Returns entry makers rather than entries. Each function captures its arguments and builds the
 * entries only when called with the current texts; it ignores the image.
 */
#include "editors/internal/TextEntries.h"

#include "text/TNLS.h"

namespace zelvo {

TFollowingSelectorBinding::TEntries NumberedEntries(int textId, int count, const char* none) {
    return [textId, count, none](const TData&, const TNLS& texts) {
        std::vector<TSelectorBinding::TEntry> entries;
        const QString word = QString::fromStdString(texts.GetText(textId));
        for (int n = 0; n < count; ++n)
            entries.push_back({word + QString::number(n + 1), static_cast<std::uint32_t>(n)});
        // With count 2 and none "-", the entries are word+"1" for 0, word+"2" for 1 and "-" for
        // 255; an empty none adds nothing. The captured none pointer must outlive the function.
        if (*none)
            entries.push_back({QString::fromUtf8(none), 255});
        return entries;
    };
}

TFollowingSelectorBinding::TEntries TextEntries(std::vector<TTextEntry> list) {
    return [list = std::move(list)](const TData&, const TNLS& texts) {
        std::vector<TSelectorBinding::TEntry> entries;
        for (const TTextEntry& entry : list)
            entries.push_back({QString::fromStdString(texts.GetText(entry.TextId)), entry.Code});
        return entries;
    };
}

} // namespace zelvo
