// The language switch, the help and the about dialog.
#include <QActionGroup>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenuBar>
#include <QToolBar>
#include <QUrl>

#include "app/TAboutBox.h"
#include "app/TMainForm.h"
#include "app/TQuestions.h"
#include "app/TTranslator.h"
#include "config/TData.h"
#include "editors/TKonfigurace.h"

namespace zelvo {

void TMainForm::TranslateWindow() {
    TTranslator translator(Nls);
    Nls.OpenLanguageFile();
    translator.TranslateForm(this, false);
    translator.TranslateMenu(menuBar());
    for (QAction* button : Tools->actions())
        if (QWidget* widget = Tools->widgetForAction(button))
            translator.TranslateControl(widget);
    Nls.LoadTexts();
    Nls.CloseLanguageFile();
    UpdateCaption();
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

void TMainForm::ShowHelpTopic(int topic) { ShowHelp(QString::number(topic) + ".html"); }

void TMainForm::ShowAbout() {
    const TKonfigurace* window = ActiveConfiguration();
    const std::uint8_t level = window ? const_cast<TKonfigurace*>(window)->Image().AccessLevel : Access::None;
    TAboutBox about(this, Nls, level);
    about.exec();
}

} // namespace zelvo
