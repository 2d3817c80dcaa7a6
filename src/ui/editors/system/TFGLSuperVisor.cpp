#include "editors/system/TFGLSuperVisor.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "config/TData.h"
#include "config/fields/GlobalSettingsFields.h"
#include "editors/Bindings.h"
#include "editors/TSymbolValidator.h"
#include "widgets/Tags.h"

namespace zelvo {

TFGLSuperVisor::TFGLSuperVisor(QWidget* owner, TData& image, TNLS& texts, TVariant variant)
    : TDForm(owner, image, texts), Kind(variant) {
    SetTag(this, 2300);
    Label = new QLabel(QStringLiteral("Heslo:"), this);
    SetTag(Label, 2304);
    Edit = new QLineEdit(this);
    Edit->setEchoMode(QLineEdit::Password);
    Edit->setValidator(new TSymbolValidator(PasswordWidth, Edit));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label);
    layout->addWidget(Edit);
    layout->addStretch();
    // The binding writes only a changed password: a page left untouched stores nothing. The
    // user's password may be changed at the user level too.
    Bind<TTextBinding>(
        Edit, TFieldRef{Kind == TVariant::Supervisor ? GlobalSetting::SupervisorPassword : GlobalSetting::UserPassword})
        .Level = Kind == TVariant::User ? TInputLevel::EveryLevel : TInputLevel::Supervisor;
}

void TFGLSuperVisor::AfterReload() {
    Label->setEnabled(Edit->isEnabled());
}

void TFGLSuperVisor::UpdateTexts() {
    TDForm::UpdateTexts();
    setWindowTitle(CommonText(Kind == TVariant::Supervisor ? 2302 : 2301));
}

} // namespace zelvo
