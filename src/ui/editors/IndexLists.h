// The lists of the topic index. Their entries are rebuilt as a whole whenever their texts
// change, so that a list never holds an entry of an earlier language, and are put in the
// order a reader of the program's language expects: letter case ignored, accented letters
// where that language's alphabet puts them.
#pragma once

#include <QCollator>
#include <Qt>
#include <span>
#include <string>

class QListWidget;

namespace zelvo {

struct TIndexEntry;
class TNLS;

// What an index entry (list item or tree node) keeps beside its text.
inline constexpr int IndexTopicRole = Qt::UserRole;
inline constexpr int IndexTextRole = Qt::UserRole + 1;

// The collation of one of the program's language codes ("Cz", "Eng", "De", "Spa").
QCollator LanguageCollator(const std::string& language);

// Fills the list afresh with the entries in the texts' current language, sorted by that
// language's collation when asked, else in the entries' order. The entry that was selected
// stays selected and the entry at the top stays at the top; signals are the caller's to block.
void FillIndexList(QListWidget* list, const TNLS& texts, std::span<const TIndexEntry> entries, bool sorted);

} // namespace zelvo
