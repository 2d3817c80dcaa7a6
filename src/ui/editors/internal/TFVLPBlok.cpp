#include "editors/internal/TFVLPBlok.h"

#include <QLineEdit>

#include "config/fields/InternalLineFields.h"
#include "editors/TSymbolValidator.h"
#include "editors/internal/LineLabels.h"
#include "widgets/Tags.h"

namespace zelvo {

TFVLPBlok::TFVLPBlok(QWidget* owner, TData& image, TNLS& texts) : TDForm(owner, image, texts) {
    setWindowTitle(QString::fromUtf8("Vnitřní linky - Blokování"));
    SetTag(this, 3600);
    constexpr auto every = TInputLevel::EveryLevel;
    LineBlocks =
        new TLineBlocks(this,
                        {{3601, "Heslo", TFormKind::Digits, InternalLineService::Password, {}, every},
                         {3610, "Nerušit", TFormKind::Check, InternalLineService::DoNotDisturb, {}, every, true},
                         {3611, "Zámek", TFormKind::Check, InternalLineService::Lock, {}, every},
                         {3612, "Blokovaná", TFormKind::Check, InternalLineService::Blocked, {}, every}},
                        3, {{1, 3602, "Nastaveno"}});
}

void TFVLPBlok::BuildRows() {
    LineBlocks->SetLines(InternalLineBlocks(Image()));
    for (int block = 0; block < LineBlocks->Count(); ++block) {
        QLineEdit* password = LineBlocks->Edit(block, 0);
        password->setEchoMode(QLineEdit::Password);
        password->setStyleSheet(QStringLiteral("lineedit-password-character: 42")); // "*", not the style's dot
        password->setValidator(new TSymbolValidator(4, password, QString::fromLatin1(PasswordSymbols)));
    }
    BindBlocks(*LineBlocks);
}

} // namespace zelvo
