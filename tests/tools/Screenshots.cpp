// Starts the program's main window against a running simulator, reads a configuration and
// saves pictures of the main window, the configuration window and the communication dialog,
// for a person to look at.
//
//   zelvo_screenshots --port PORT --out FOLDER [--language CODE] [--topic TOPIC] [--user]
//
// With --topic the page of that topic is pictured too, as page-TOPIC.png; with --user the
// configuration is opened at the user level instead of the supervisor's.
#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>

#include "app/TFSelCom.h"
#include "app/TMainForm.h"
#include "config/TDataForm.h"
#include "config/TKonfigurace.h"
#include "widgets/TModals.h"

using namespace zelvo;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption port("port", "TCP port of the simulator.", "PORT");
    const QCommandLineOption out("out", "Folder for the pictures.", "FOLDER");
    const QCommandLineOption language("language", "Language code.", "CODE", "Eng");
    const QCommandLineOption topic("topic", "A topic whose page is pictured as well.", "TOPIC");
    const QCommandLineOption user("user", "Log on at the user level.");
    parser.addOptions({port, out, language, topic, user});
    parser.process(application);
    const QDir folder(parser.value(out));
    QDir().mkpath(folder.path());

    const std::filesystem::path settings = folder.filePath("zelvo.INI").toStdString();
    {
        QFile file(QString::fromStdString(settings.string()));
        file.open(QIODevice::WriteOnly);
        file.write(QStringLiteral("[Set]\r\nLang=%1\r\n[Communic]\r\nLocal=1\r\nIPPort=%2\r\n")
                       .arg(parser.value(language), parser.value(port))
                       .toLatin1());
    }
    const std::filesystem::path program = QCoreApplication::applicationDirPath().toStdString() + "/zelvo";
    TMainForm window(program, settings);
    window.resize(1100, 720);
    window.show();

    // No window waits for a person: the two reads' dialogs are answered here, in the order
    // they come. The first read's password dialog gets the factory supervisor password of the
    // simulator's exchange; the second read is cancelled halfway, to picture an incomplete
    // configuration, and so asks no password.
    TModals::SetQuiet(true);
    const auto pictureTransfer = [&folder](const QString& name, bool cancel) {
        TModals::Watch<TDataForm>([&folder, name, cancel](TDataForm& form) {
            // Pictured while it moves, with its progress bar part-way.
            QTimer::singleShot(250, &form, [&form, &folder, name] { form.grab().save(folder.filePath(name)); });
            if (cancel)
                QTimer::singleShot(400, &form, [&form] { form.Button(TButtonSlot::First)->click(); });
        });
    };
    const bool atUserLevel = parser.isSet(user);
    pictureTransfer("transfer-dialog.png", false);
    TModals::Answer<TDataForm>([&folder, atUserLevel](TDataForm& form) {
        form.grab().save(folder.filePath("password-dialog.png"));
        form.UserList()->setCurrentIndex(atUserLevel ? 0 : 1);
        form.PasswordEdit()->setText("4629");
        form.Button(TButtonSlot::First)->click();
    });
    QTimer::singleShot(300, [&] {
        window.Import();
        const auto windows = window.ConfigurationWindows();
        if (windows.isEmpty()) {
            std::fprintf(stderr, "no configuration window\n");
            QApplication::exit(1);
            return;
        }
        TKonfigurace* configuration = windows.front();
        // A group and its description, then a topic.
        QTreeWidget* tree = configuration->Tree();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            tree->topLevelItem(i)->setExpanded(true);
        tree->setCurrentItem(tree->topLevelItem(0)->child(0));
        QTimer::singleShot(300, [&, configuration] {
            window.grab().save(folder.filePath("main-window.png"));
            configuration->grab().save(folder.filePath("configuration-window.png"));
            configuration->Tree()->setCurrentItem(configuration->Tree()->topLevelItem(1));
            QTimer::singleShot(200, [&, configuration] {
                configuration->grab().save(folder.filePath("group-description.png"));
                if (parser.isSet(topic))
                    configuration->ShowTopic(parser.value(topic).toInt());
                QTimer::singleShot(200, [&, configuration] {
                    if (parser.isSet(topic))
                        configuration->grab().save(folder.filePath("page-" + parser.value(topic) + ".png"));
                    // The communication dialog, both pages.
                    auto* dialog = new TFSelCom(&window, window.Language(), window.Settings());
                    dialog->show();
                    dialog->grab().save(folder.filePath("communication-local.png"));
                    dialog->Pages()->setCurrentIndex(1);
                    dialog->grab().save(folder.filePath("communication-modem.png"));
                    delete dialog;
                    pictureTransfer("transfer-dialog-cancelled.png", true);
                    window.Import();
                    QTimer::singleShot(300, [&] {
                        window.grab().save(folder.filePath("incomplete-window.png"));
                        std::printf("saved pictures in %s\n", qPrintable(folder.path()));
                        for (TKonfigurace* w : window.ConfigurationWindows())
                            w->CloseQuestion = nullptr;
                        QApplication::exit(0);
                    });
                });
            });
        });
    });
    return application.exec();
}
