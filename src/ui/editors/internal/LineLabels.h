// Internal lines as every page shows them: the number, or "P" and the port for a line without
// one, "---" for no line; the name as the hint.
#pragma once

#include <QString>
#include <cstdint>

class QLabel;

namespace zelvo {

class TData;

QString LineLabelText(const TData& data, std::uint8_t line);
QString LineHint(const TData& data, std::uint8_t line);
void ShowLineLabel(QLabel* label, const TData& data, std::uint8_t line);

} // namespace zelvo
