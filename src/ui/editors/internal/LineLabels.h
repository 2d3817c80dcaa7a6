// Internal and virtual lines as every page shows them: the number, or "P" and the port for a line without
// one, "---" for no line; the name as the hint.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "editors/TLineBlocks.h"

class QLabel;

namespace zelvo {

class TData;

QString LineLabelText(const TData& data, std::uint8_t line);
QString LineHint(const TData& data, std::uint8_t line);
void ShowLineLabel(QLabel* label, const TData& data, std::uint8_t line);
// The internal lines as blocks show them: in their display order (numbered lines by number,
// the others after them by port), each with its label and name.
std::vector<TBlockLine> InternalLineBlocks(const TData& data);
// The 199 virtual lines as blocks show them: in virtual-line order (numbered ports by number,
// the others after them by port), each labelled by its number or "V" and its port; the line of
// a block is the port's record.
std::vector<TBlockLine> VirtualLineBlocks(const TData& data);

} // namespace zelvo
