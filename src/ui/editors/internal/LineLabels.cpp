/*
 * Converts an image's line labels and names into Qt strings for labels, hints and the block lists
 * that line pages show.
 */
#include "editors/internal/LineLabels.h"

#include <QLabel>
#include <algorithm>

#include "config/TData.h"
#include "editors/internal/LineLabel.h"

namespace zelvo {

QString LineLabelText(const TData& data, std::uint8_t line) {
    return QString::fromStdString(LineLabel(data, line));
}

QString LineHint(const TData& data, std::uint8_t line) {
    return QString::fromStdString(LineName(data, line));
}

// Both the text and the tooltip are set on every call, so a reused label never keeps an old line's
// hint.
void ShowLineLabel(QLabel* label, const TData& data, std::uint8_t line) {
    label->setText(LineLabelText(data, line));
    label->setToolTip(LineHint(data, line));
}

std::vector<TBlockLine> InternalLineBlocks(const TData& data) {
    std::vector<TBlockLine> lines;
    // The count is the smaller of the line count and the length of the order list, so a shorter
    // order list limits the blocks instead of being read past its end.
    const std::size_t count = std::min(data.InternalLineCount(), data.InternalLineOrder.size());
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint8_t line = data.InternalLineOrder[k];
        lines.push_back({line, LineLabelText(data, line), LineHint(data, line)});
    }
    return lines;
}

std::vector<TBlockLine> VirtualLineBlocks(const TData& data) {
    std::vector<TBlockLine> lines;
    for (const std::uint8_t record : data.VirtualPortOrder)
        lines.push_back({record, QString::fromStdString(VirtualLineLabel(data, record + 1u)), {}});
    return lines;
}

} // namespace zelvo
