// The password pages: one for the user's password, one for the supervisor's. The user's is
// open at every level; the supervisor's only at the supervisor level. A changed password
// reaches the exchange with the next write.
#pragma once

#include "editors/TDForm.h"

class QLabel;
class QLineEdit;

namespace zelvo {

class TFGLSuperVisor : public TDForm {
    Q_OBJECT
public:
    enum class TVariant { User, Supervisor };
    TFGLSuperVisor(QWidget* owner, TData& image, TNLS& texts, TVariant variant);

    void UpdateTexts() override;

    QLineEdit* PasswordEdit() const { return Edit; }

protected:
    void AfterReload() override;

private:
    TVariant Kind;
    QLabel* Label;
    QLineEdit* Edit;
};

} // namespace zelvo
