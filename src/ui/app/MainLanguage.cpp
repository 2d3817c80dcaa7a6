// The language switch, the help and the about dialog.
#include <QActionGroup>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QMdiArea>
#include <QMenuBar>
#include <QToolBar>
#include <QTranslator>
#include <QUrl>

#include "app/TAboutBox.h"
#include "app/TMainForm.h"
#include "config/TData.h"
#include "config/TKonfigurace.h"
#include "widgets/TModals.h"
#include "widgets/TQuestions.h"
#include "widgets/TTranslator.h"

namespace zelvo {

void TMainForm::TranslateWindow() {
    LoadQtTranslations();
    TTranslator translator(Nls);
    Nls.OpenLanguageFile();
    translator.TranslateForm(this, false);
    translator.TranslateMenu(menuBar());
    for (QAction* button : Tools->actions())
        if (QWidget* widget = Tools->widgetForAction(button)) {
            translator.TranslateControl(widget);
            // A tool button takes its hint from its action again whenever the action changes
            // (enabled, checked): the hint belongs on the action.
            const QString tip = widget->toolTip();
            const QString statusTip = widget->statusTip();
            button->setToolTip(tip);
            button->setStatusTip(statusTip);
        }
    Nls.LoadTexts();
    Nls.CloseLanguageFile();
    UpdateCaption();
    ShowHintUnderMouse();
}

// Qt's own buttons and dialogs (Yes, No, Cancel, the file dialogs) speak the program's
// language; English needs no translation.
void TMainForm::LoadQtTranslations() {
    static const std::map<QString, QString> locales = {{QStringLiteral("Cz"), QStringLiteral("cs")},
                                                       {QStringLiteral("De"), QStringLiteral("de")},
                                                       {QStringLiteral("Spa"), QStringLiteral("es")}};
    if (QtTexts) {
        QCoreApplication::removeTranslator(QtTexts.get());
        QtTexts.reset();
    }
    const auto locale = locales.find(Code);
    if (locale == locales.end())
        return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral("qtbase_") + locale->second,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        QtTexts = std::move(translator);
    }
}

// The hint in the status line is of the control under the mouse, in the language now chosen.
void TMainForm::ShowHintUnderMouse() {
    Panels[3]->clear();
    for (const QWidget* widget = QApplication::widgetAt(QCursor::pos()); widget; widget = widget->parentWidget())
        if (!widget->statusTip().isEmpty()) {
            Panels[3]->setText(widget->statusTip());
            return;
        }
}

void TMainForm::SetLanguage(const QString& code) {
    Code = code;
    (void)Config->SaveLanguage(code.toStdString());
    Config->Transfer.Lang = code.toStdString();
    Nls.SetLanguage(code.toStdString());
    TranslateWindow();
    if (TKonfigurace* window = ActiveConfiguration()) {
        // Minimised and maximised again, so that the frame redraws with the new texts.
        if (window->isMaximized()) {
            window->showMinimized();
            window->showMaximized();
        }
    }
    for (TKonfigurace* window : ConfigurationWindows())
        window->UpdateTexts();
    if (Comparison)
        Comparison->UpdateTexts();
    if (Differences)
        TTranslator(Nls).TranslateForm(Differences, true);
    if (const auto failure = Config->TakeWriteError())
        TQuestions::Inform(this, windowTitle(), QString::fromStdString(Config->Location().Path.string()),
                           QMessageBox::Warning);
    UpdateMenuItems();
}

void TMainForm::UpdateCaption() {
    const QString program = QStringLiteral("Zelvo Program");
    setWindowTitle(SiteName.isEmpty() ? program : program + " : " + SiteName);
}

// One folder of HTML help per language: Czech, and English for the others.
QString TMainForm::HelpFile(const QString& page) const {
    const QString folder = Code == QLatin1String("Cz") ? QStringLiteral("cz") : QStringLiteral("en");
    return QString::fromStdString((ProgramFolder / "help").string()) + '/' + folder + '/' + page;
}

void TMainForm::ShowHelp(const QString& page) {
    const QString path = HelpFile(page);
    if (!QFileInfo::exists(path)) {
        TQuestions::Inform(this, windowTitle(), path, QMessageBox::Warning);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void TMainForm::ShowHelpTopic(int topic) {
    ShowHelp(QString::number(topic) + ".html");
}

void TMainForm::ShowAbout() {
    const TKonfigurace* window = ActiveConfiguration();
    const std::uint8_t level = window ? const_cast<TKonfigurace*>(window)->Image().AccessLevel : Access::None;
    TAboutBox about(this, Nls, level);
    TModals::Run(about);
}

} // namespace zelvo
