/*
 * Two selector bindings that keep the text ids their entries came from. UpdateTexts can then
 * rebuild the entries from the new language file through SetEntries: one binding for numbered
 * entries, one for a fixed list of texts.
 */
#include "editors/internal/TNumberedBinding.h"

#include "text/TNLS.h"

namespace zelvo {

std::vector<TSelectorBinding::TEntry> NumberedEntries(const TNLS& texts, int textId, int count, const char* none) {
    std::vector<TSelectorBinding::TEntry> entries;
    const QString word = QString::fromStdString(texts.GetText(textId));
    // The word is joined straight to the number, so any space must be in the text. With count 3
    // the entries are word+"1" for code 0, word+"2" for 1 and word+"3" for 2.
    for (int n = 0; n < count; ++n)
        entries.push_back({word + QString::number(n + 1), static_cast<std::uint32_t>(n)});
    // none must point at a string: an empty one adds no entry, and any other puts its text last
    // with code 255.
    if (*none)
        entries.push_back({QString::fromUtf8(none), 255});
    return entries;
}

// None is kept as a pointer, so its text must outlive the binding, as a literal does.
TNumberedBinding::TNumberedBinding(QComboBox* box, TFieldRef field, const TNLS& texts, int textId, int count,
                                   const char* none)
    : TSelectorBinding(box, field, NumberedEntries(texts, textId, count, none)), TextId(textId), Count(count),
      None(none) {}

void TNumberedBinding::UpdateTexts(const TNLS& texts) {
    SetEntries(NumberedEntries(texts, TextId, Count, None));
}

namespace {
std::vector<TSelectorBinding::TEntry> TextEntriesOf(const TNLS& texts, const std::vector<TTextEntry>& list) {
    std::vector<TSelectorBinding::TEntry> entries;
    for (const TTextEntry& entry : list)
        entries.push_back({QString::fromStdString(texts.GetText(entry.TextId)), entry.Code});
    return entries;
}
} // namespace

TTextListBinding::TTextListBinding(QComboBox* box, TFieldRef field, const TNLS& texts, std::vector<TTextEntry> entries)
    : TSelectorBinding(box, field, TextEntriesOf(texts, entries)), TextEntries(std::move(entries)) {}

void TTextListBinding::UpdateTexts(const TNLS& texts) {
    SetEntries(TextEntriesOf(texts, TextEntries));
}

} // namespace zelvo
