// The difference window: the hardware differences of a write the user cancelled, kept on
// screen beside the program until closed or until the next transfer, load or save.
#pragma once

#include <QWidget>

#include "engine/TTransferView.h"

class QTableWidget;

namespace zelvo {

class TNLS;

class TDifConf : public QWidget {
    Q_OBJECT
public:
    TDifConf(QWidget* owner, TNLS& texts, const TGridRows& rows, const QFont& font);

    QTableWidget* Grid() const { return Table; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTableWidget* Table = nullptr;
};

} // namespace zelvo
