// Puts the texts of the current language on forms, controls and menus, by their tags.
//
// Each control is matched by its exact class, as the language files were made for: a
// class derived from a matched one matches none and keeps its texts. The classes stand in
// for the original control kinds as follows:
//
//   label QLabel, static text TStaticText, speed button QToolButton, radio button
//   QRadioButton, button QPushButton, radio group TRadioGroup, combo box QComboBox,
//   string grid QTableWidget, tab control QTabBar, bit button TBitBtn, edit QLineEdit,
//   group box QGroupBox, check box QCheckBox, panel a plain QWidget, QFrame or QToolBar,
//   page control QTabWidget, tab sheet TTabSheet, scroll box QScrollArea (its children are
//   those of its content widget).
//
// Captions are the text (or title), hints the tool tip and the status tip. Every lookup
// takes the current text as its default, so a missing key or a missing language file
// leaves a control as it is. Menu actions carry their tags like widgets do.
#pragma once

#include <QString>
#include <optional>

#include "text/TNLS.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace zelvo {

// The caption of a tag in section "Common" of the open language file, or the design-time
// caption when the file has none (grid headings, which carry no tag of their own).
QString CommonCaption(const TNLS& texts, int tag, const char* design);
// The same for a label or a check box, by the label rule: a tag past the label offset (a
// control made at run time) names its text without taking the hint of that number.
QString CommonLabelCaption(const TNLS& texts, int tag, const char* design);

class TTranslator {
public:
    explicit TTranslator(TNLS& nls) : Nls(nls) {}

    // The form's caption and its controls; with openFile the language file is opened
    // before and closed after, otherwise the caller has opened it.
    void TranslateForm(QWidget* form, bool openFile);
    // One control and, for containers, its children. The language file must be open.
    void TranslateControl(QWidget* control);
    // The items under a menu, recursively; items with tag 0 keep their texts, their
    // sub-items are still translated. The language file must be open.
    void TranslateMenu(QMenuBar* menu);
    void TranslateMenu(QMenu* menu);
    void TranslateMenu(QAction* item);

private:
    std::optional<QString> Text(TNlsSection section, int key) const;
    QString Text(TNlsSection section, int key, const QString& fallback) const;
    void TranslateItem(QAction* item);
    void TranslateTagged(QWidget* control, int tag);

    TNLS& Nls;
};

} // namespace zelvo
