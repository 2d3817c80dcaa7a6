// zelvo: the programming and service tool for Zelvo exchanges.
//
//   zelvo [--settings FILE]
//
// Without --settings the settings file is found next to the program (or, when that folder
// cannot be written, in the user's configuration folder).
#include <QCommandLineParser>
#include <QFileInfo>

#include "app/TApplication.h"
#include "app/TMainForm.h"

int main(int argc, char** argv) {
    zelvo::TApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Zelvo Program"));
    application.setOrganizationName(QStringLiteral("Zelvo"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption settings(QStringLiteral("settings"), QStringLiteral("Use this settings file."),
                                      QStringLiteral("FILE"));
    parser.addOption(settings);
    parser.process(application);

    const std::filesystem::path program = QCoreApplication::applicationFilePath().toStdString();
    const std::filesystem::path settingsFile =
        parser.isSet(settings)
            ? std::filesystem::path(QFileInfo(parser.value(settings)).absoluteFilePath().toStdString())
            : std::filesystem::path();
    zelvo::TMainForm window(program, settingsFile);
    window.show();
    return application.exec();
}
