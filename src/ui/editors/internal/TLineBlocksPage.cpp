/*
 * Makes the blocks once, in the constructor, from the page's rows. Each BuildRows gives them the
 * internal lines of the current image in display order and then binds every control by its row
 * through BindBlocks.
 */
#include "editors/internal/TLineBlocksPage.h"

#include "editors/internal/LineLabels.h"
#include "widgets/Tags.h"

namespace zelvo {

TLineBlocksPage::TLineBlocksPage(QWidget* owner, TData& image, TNLS& texts, int captionTag, const char* caption,
                                 std::vector<TFormRow> rows, int perColumn, std::vector<TColumnHeading> headings)
    : TDForm(owner, image, texts) {
    setWindowTitle(QString::fromUtf8(caption));
    SetTag(this, captionTag);
    LineBlocks = new TLineBlocks(this, std::move(rows), perColumn, std::move(headings));
}

void TLineBlocksPage::BuildRows() {
    LineBlocks->SetLines(InternalLineBlocks(Image()));
    BindBlocks(*LineBlocks);
}

} // namespace zelvo
