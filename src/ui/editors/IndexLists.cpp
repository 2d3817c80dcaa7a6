/*
 * Maps the program's language codes to Qt locales for case-insensitive collation, and rebuilds an
 * index list from entries whose texts come from TNLS by text id. FillIndexList notes the text ids
 * of the current item and the topmost visible item before clearing the list. After it recreates
 * the items, it finds the items with those same ids again, so the selection and the scroll place
 * carry over. Each item carries its topic and text id in the two user roles declared in the
 * header.
 */
#include "editors/IndexLists.h"

#include <QListWidget>
#include <QLocale>
#include <algorithm>
#include <vector>

#include "editors/TopicIndex.h"
#include "text/TNLS.h"

namespace zelvo {

namespace {

struct TLanguageLocale {
    const char* Code;
    const char* Locale;
};

// Codes are matched case-insensitively in LanguageCollator; a code not listed here keeps the
// default QLocale.
constexpr TLanguageLocale LanguageLocales[] = {{"Cz", "cs_CZ"}, {"Eng", "en"}, {"De", "de"}, {"Spa", "es"}};

// The text id of an item, or 0 when there is none.
int TextIdOf(const QListWidgetItem* item) {
    // A null item, from an empty list or one with no current item, yields 0.
    return item ? item->data(IndexTextRole).toInt() : 0;
}

} // namespace

QCollator LanguageCollator(const std::string& language) {
    QLocale locale;
    // The loop does not stop at a match, but the codes differ even ignoring case, so at most one
    // entry sets the locale.
    for (const TLanguageLocale& entry : LanguageLocales)
        if (QString::fromStdString(language).compare(QLatin1String(entry.Code), Qt::CaseInsensitive) == 0)
            locale = QLocale(QString::fromLatin1(entry.Locale));
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

void FillIndexList(QListWidget* list, const TNLS& texts, std::span<const TIndexEntry> entries, bool sorted) {
    const int selected = TextIdOf(list->currentItem());
    // The item at the viewport's top-left corner is the first visible row; its id restores the
    // scroll place after the rebuild.
    const int top = TextIdOf(list->itemAt(0, 0));

    struct TShown {
        QString Text;
        const TIndexEntry* Entry;
    };
    std::vector<TShown> shown;
    shown.reserve(entries.size());
    for (const TIndexEntry& entry : entries)
        shown.push_back({QString::fromStdString(texts.GetText(entry.TextId)), &entry});
    if (sorted) {
        const QCollator collator = LanguageCollator(texts.Language());
        // A stable sort keeps the entries' own order among texts the collator finds equal, such as
        // two texts differing only in letter case.
        std::stable_sort(shown.begin(), shown.end(), [&collator](const TShown& a, const TShown& b) {
            return collator.compare(a.Text, b.Text) < 0;
        });
    }

    // With sorting on, the list would reorder items by its own comparison as they are inserted and
    // lose the collator's order.
    list->setSortingEnabled(false);
    list->clear();
    QListWidgetItem* selectedItem = nullptr;
    QListWidgetItem* topItem = nullptr;
    for (const TShown& entry : shown) {
        // The list owns each item through the parent argument; clear() above deleted the old ones,
        // which is why ids, not item pointers, carry the selection over.
        auto* item = new QListWidgetItem(entry.Text, list);
        item->setData(IndexTopicRole, entry.Entry->Topic);
        item->setData(IndexTextRole, entry.Entry->TextId);
        // When two entries share a text id, the later one becomes the selected item.
        if (entry.Entry->TextId == selected)
            selectedItem = item;
        if (entry.Entry->TextId == top)
            topItem = item;
    }
    if (selectedItem)
        list->setCurrentItem(selectedItem);
    if (topItem)
        list->scrollToItem(topItem, QAbstractItemView::PositionAtTop);
}

} // namespace zelvo
