// The description page of a group of the thematic tree: its numbered text, read-only.
#pragma once

#include "editors/TDForm.h"

class QPlainTextEdit;

namespace zelvo {

class TFMemo : public TDForm {
    Q_OBJECT
public:
    TFMemo(QWidget* owner, TData& data, TNLS& texts, int descriptionText);
    void UpdateTexts() override;
    QPlainTextEdit* Memo() const { return Text_; }

private:
    QPlainTextEdit* Text_;
    int DescriptionText;
};

} // namespace zelvo
