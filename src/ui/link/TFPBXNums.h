// The site numbers dialog. Its dialling form chooses the number to call: the first number is
// selected, the button or a double click takes the selected one and closes with OK. A site
// with fewer than two numbers leaves nothing to choose, so as soon as it is shown the dialog
// takes its one number (OK) or, with none, closes with Cancel and no number: there is nothing
// to dial. The informative form only shows the numbers; its button closes it with OK.
// Esc and the window's close button are Cancel in both forms.
#pragma once

#include <QDialog>
#include <cstdint>

class QLabel;
class QListWidget;
class QPushButton;

namespace zelvo {

class TNLS;

enum class TNumbersForm : std::uint8_t { Dialling, Informative };

class TFPBXNums : public QDialog {
    Q_OBJECT
public:
    // numbers as the site file keeps them: separated by ";", blanks around each ignored.
    TFPBXNums(QWidget* owner, TNLS& texts, const QString& numbers, TNumbersForm form);

    void UpdateTexts();
    // The number the dialling form took with OK; empty otherwise.
    QString Number() const { return Taken; }

    QLabel* Prompt() const { return PromptLabel; }
    QListWidget* Numbers() const { return List; }
    // "Vytočit" in the dialling form, "Zavřít" in the informative one.
    QPushButton* ActionButton() const { return Action; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void TakeSelected();

    TNLS& Nls;
    TNumbersForm Form;
    QLabel* PromptLabel;
    QListWidget* List;
    QPushButton* Action;
    QString Taken;
    bool Shown = false;
};

} // namespace zelvo
