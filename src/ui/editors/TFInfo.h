// What the configuration says about the exchange itself: version, ports by kind, memory,
// revision, serial number and the dates of the last changes at each level. It shows values
// loaded once when it is made and stores nothing.
#pragma once

#include "editors/TDForm.h"

class QGridLayout;
class QLabel;

namespace zelvo {

class TFInfo : public TDForm {
    Q_OBJECT
public:
    TFInfo(QWidget* owner, TData& data, TNLS& texts);
    void UpdateTexts() override;

    // The value shown beside a caption tag (for tests), or empty.
    QString Value(int tag) const;

protected:
    void AfterReload() override;

private:
    QLabel* AddRow(int tag, const QString& designCaption);
    std::vector<std::pair<QLabel*, QLabel*>> Rows; // caption, value
    QLabel* RamCaption = nullptr;
    QLabel* FlashCaption = nullptr;
    QLabel* Ram = nullptr;
    QLabel* Flash = nullptr;
    QGridLayout* Grid = nullptr;
};

} // namespace zelvo
