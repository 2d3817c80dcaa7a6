#include "editors/internal/LineLabels.h"

#include <QLabel>

#include "editors/internal/LineLabel.h"

namespace zelvo {

QString LineLabelText(const TData& data, std::uint8_t line) {
    return QString::fromStdString(LineLabel(data, line));
}

QString LineHint(const TData& data, std::uint8_t line) {
    return QString::fromStdString(LineName(data, line));
}

void ShowLineLabel(QLabel* label, const TData& data, std::uint8_t line) {
    label->setText(LineLabelText(data, line));
    label->setToolTip(LineHint(data, line));
}

} // namespace zelvo
