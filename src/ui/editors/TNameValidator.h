// Lets a name edit hold only what a name field can store: printable characters of the
// Windows-1250 code page, so what the edit shows is what the exchange will show.
#pragma once

#include <QValidator>

namespace zelvo {

class TNameValidator : public QValidator {
    Q_OBJECT
public:
    explicit TNameValidator(QObject* parent = nullptr) : QValidator(parent) {}
    State validate(QString& input, int& position) const override;
};

} // namespace zelvo
