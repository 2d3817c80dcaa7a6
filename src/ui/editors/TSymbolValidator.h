// Lets an edit hold only what a number field of the exchange can store: the symbols of the
// dialling alphabet. Letters a to d are taken as A to D, so what the edit shows is what the
// field will hold.
#pragma once

#include <QValidator>

namespace zelvo {

class TSymbolValidator : public QValidator {
    Q_OBJECT
public:
    TSymbolValidator(int maxLength, QObject* parent = nullptr) : QValidator(parent), MaxLength(maxLength) {}
    State validate(QString& input, int& position) const override;
    void fixup(QString& input) const override;

private:
    int MaxLength;
};

} // namespace zelvo
