// Lets an edit hold only what a field of the exchange can store: by default the symbols of the
// dialling alphabet; fields with a narrower set (passwords) name theirs. Letters a to d are
// taken as A to D, so what the edit shows is what the field will hold.
#pragma once

#include <QString>
#include <QValidator>

namespace zelvo {

// What a password of a line may hold.
inline constexpr const char* PasswordSymbols = "1234567890*#ABCD";

class TSymbolValidator : public QValidator {
    Q_OBJECT
public:
    // accepted: the symbols the field takes; empty for the whole dialling alphabet.
    TSymbolValidator(int maxLength, QObject* parent = nullptr, const QString& accepted = {})
        : QValidator(parent), MaxLength(maxLength), Accepted(accepted) {}
    State validate(QString& input, int& position) const override;
    void fixup(QString& input) const override;

private:
    bool Takes(QChar ch) const;

    int MaxLength;
    QString Accepted;
};

} // namespace zelvo
