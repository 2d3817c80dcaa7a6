/*
 * Shows a group's numbered description text in a read-only, margin-free editor, loading it with
 * the title on every UpdateTexts.
 */
#include "editors/TFMemo.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "editors/TopicIndex.h"
#include "widgets/Tags.h"

namespace zelvo {

TFMemo::TFMemo(QWidget* owner, TData& image, TNLS& texts, int descriptionText)
    : TDForm(owner, image, texts), DescriptionText(descriptionText) {
    SupervisorOnly = false; // nothing to edit
    // The description's number also serves as the page's help topic.
    Help = descriptionText;
    Text_ = new QPlainTextEdit(this);
    Text_->setReadOnly(true);
    SetTag(Text_, descriptionText);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Text_);
}

void TFMemo::UpdateTexts() {
    setWindowTitle(Text(GroupTitleText));
    Text_->setPlainText(Text(DescriptionText));
}

} // namespace zelvo
