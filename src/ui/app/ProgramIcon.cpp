// The program's icon. It lives in the user-interface library's resources, which a static
// library only brings along when something asks for them by name.
#include <QIcon>

#include "app/TMainForm.h"

static void InitialiseProgramResources() {
    Q_INIT_RESOURCE(zelvo);
}

namespace zelvo {

QIcon TMainForm::ProgramIcon() {
    static const bool initialised = (InitialiseProgramResources(), true);
    (void)initialised;
    return QIcon(QStringLiteral(":/zelvo/zelvo.svg"));
}

} // namespace zelvo
