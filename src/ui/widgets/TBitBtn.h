// A push button with a picture: translated like a button, caption and hint.
#pragma once

#include <QPushButton>

namespace zelvo {

class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};

} // namespace zelvo
