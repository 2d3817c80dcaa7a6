// A splitter whose handle can be seen and grabbed: a bar wide enough for the mouse, edged by
// lines along its whole length and marked with grip dots in its middle, whatever the style
// draws for a splitter of its own.
#pragma once

#include <QSplitter>

namespace zelvo {

class TGripSplitter : public QSplitter {
    Q_OBJECT
public:
    static constexpr int HandleWidth = 7;

    explicit TGripSplitter(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    QSplitterHandle* createHandle() override;
};

} // namespace zelvo
