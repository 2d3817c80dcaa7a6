#include "editors/internal/TNumberedBinding.h"

#include "text/TNLS.h"

namespace zelvo {

std::vector<TSelectorBinding::TEntry> NumberedEntries(const TNLS& texts, int textId, int count, bool none) {
    std::vector<TSelectorBinding::TEntry> entries;
    const QString word = QString::fromStdString(texts.GetText(textId));
    for (int n = 0; n < count; ++n)
        entries.push_back({word + QString::number(n + 1), static_cast<std::uint32_t>(n)});
    if (none)
        entries.push_back({QStringLiteral("---"), 255});
    return entries;
}

TNumberedBinding::TNumberedBinding(QComboBox* box, TFieldRef field, const TNLS& texts, int textId, int count, bool none)
    : TSelectorBinding(box, field, NumberedEntries(texts, textId, count, none)), TextId(textId), Count(count),
      None(none) {}

void TNumberedBinding::UpdateTexts(const TNLS& texts) {
    SetEntries(NumberedEntries(texts, TextId, Count, None));
}

} // namespace zelvo
