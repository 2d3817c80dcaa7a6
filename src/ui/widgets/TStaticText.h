// A caption that is translated as it stands, without the label rule's tag ranges: the
// static text of the translation tables. A class of its own so that the translator can
// tell it from a plain label.
#pragma once

#include <QLabel>

namespace zelvo {

class TStaticText : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
};

} // namespace zelvo
