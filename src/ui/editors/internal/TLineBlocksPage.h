// The base of the pages that show a block of controls per internal line, declared once as
// rows (FormRows.h): the blocks follow the lines' display order, and every Reload binds each
// control by its row. A page is its caption and its rows.
#pragma once

#include <vector>

#include "editors/TDForm.h"
#include "editors/TLineBlocks.h"

namespace zelvo {

class TLineBlocksPage : public TDForm {
    Q_OBJECT
public:
    TLineBlocks* Blocks() const { return LineBlocks; }

protected:
    // perColumn and headings as TLineBlocks takes them: 1 makes each block a row.
    TLineBlocksPage(QWidget* owner, TData& image, TNLS& texts, int captionTag, const char* caption,
                    std::vector<TFormRow> rows, int perColumn = 1, std::vector<TColumnHeading> headings = {});
    void BuildRows() override;

private:
    TLineBlocks* LineBlocks;
};

} // namespace zelvo
