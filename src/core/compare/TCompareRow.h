// A difference between two configuration images: what it concerns (the table, whose topic
// CompareTopic gives, the record, the field) and the two values. Rows come grouped by table,
// in the order the comparison makes them; the editor topic lets a window open the page that
// edits the row's field.
#pragma once

#include <vector>

#include "compare/TCompareText.h"
#include "config/TableCatalogue.h"

namespace zelvo {

struct TCompareRow {
    TTableId Table;       // the table the field belongs to
    int EditorTopic = -1; // the editor page's topic (editors/PageTopics.h); -1 none fits
    // The record's position in each image (a line's index for per-line tables); -1 where the
    // table has no records or the record is only on the other side.
    int RecordA = -1;
    int RecordB = -1;
    TCompareText Record;
    TCompareText Field;
    TCompareText A;
    TCompareText B;
};

using TCompareRows = std::vector<TCompareRow>;

// The topic a table's rows stand under: the title of the block that carries it.
TCompareText CompareTopic(TTableId table);

} // namespace zelvo
