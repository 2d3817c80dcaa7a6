#pragma once

class QWidget;

namespace zelvo {

// Places a dialog centred over its owner window, but never above or left of the screen's
// top left corner; a dialog that takes its size only when shown is placed again then.
void CenterOver(const QWidget* owner, QWidget* dialog);

} // namespace zelvo
