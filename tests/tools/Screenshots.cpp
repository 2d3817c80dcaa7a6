// Starts the program's main window against a running simulator, reads a configuration and
// saves pictures of the main window, the configuration window, the communication dialog and
// the service commands' dialogs, for a person to look at.
//
//   zelvo_screenshots --port PORT --out FOLDER [--language CODE] [--topic TOPIC] [--user]
//                     [--modem DEVICE]
//
// With --topic the page of that topic is pictured too, as page-TOPIC.png; with --user the
// configuration is opened at the user level instead of the supervisor's.
#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>

#include "app/TFSelCom.h"
#include "app/TMainForm.h"
#include "config/TData.h"
#include "config/TDataForm.h"
#include "config/TDifConf.h"
#include "config/TFCompare.h"
#include "config/TKonfigurace.h"
#include "config/modules/ModuleOperations.h"
#include "file/ConfigFile.h"
#include "file/SiteHistory.h"
#include "link/SiteFile.h"
#include "link/TCommPax.h"
#include "link/TFHistory.h"
#include "link/TFModem.h"
#include "link/TFPBX.h"
#include "link/TFPBXEdit.h"
#include "link/TFReset.h"
#include "link/TFSetISDN.h"
#include "link/TTimeForm.h"
#include "support/SoftwareFiles.h"
#include "widgets/TModals.h"
#include "widgets/TRadioGroup.h"

using namespace zelvo;

// The difference window as a cancelled write leaves it, and the comparison of the read
// configuration with a copy that a technician changed in a dozen places, with its printout.
void PictureDifferencesAndComparison(TMainForm& window, TKonfigurace& read, const QDir& folder) {
    const auto text = [&](int id) { return window.Language().GetText(id); };
    const TGridRows rows = {{"", text(2035), text(2037), text(2038), text(2036)},
                            {"?", text(1008) + "1", "1", text(5000), text(5001)},
                            {text(2031), text(1009) + "1", "3", "---", text(5030)}};
    window.ShowDifferences(rows, window.font(), window.geometry().topLeft() + QPoint(80, 80));
    window.DifferenceWindow()->grab().save(folder.filePath("difference-window.png"));
    window.CloseDifferenceWindow();

    TKonfigurace* copy = window.NewConfigurationWindow(QStringLiteral("Changed copy"));
    TData& changed = copy->Image();
    changed.CopyFrom(read.Image());
    WriteName(changed.Record(TTableId::InternalLines, 0).subspan(2, 14), "Reception");
    WriteName(changed.Record(TTableId::InternalLines, 3).subspan(2, 14), "Workshop");
    WriteName(changed.Record(TTableId::ExternalLines, 1).subspan(1, 14), "Prague office");
    changed.Record(TTableId::InternalLineNumbers, 5)[1] = 7;
    changed.Record(TTableId::InternalLineServices, 2)[4] = 6;
    changed.Table(TTableId::GlobalSettings)[89] = 1;
    changed.Table(TTableId::GlobalSettings)[12] = 25;
    changed.Table(TTableId::Departments)[60] = 4;
    WriteName(changed.Record(TTableId::InternalLines, 6).subspan(2, 14), "Director");
    changed.Record(TTableId::InternalLineDdi, 1)[0] = 9;
    changed.Record(TTableId::InternalLines, 4)[0] = 14;
    changed.Table(TTableId::GlobalSettings)[93] = 2;
    for (std::size_t slot = SlotCount; slot-- > 0;)
        if (changed.Record(TTableId::HardwareSlots, slot)[1] >> 4 == 2) { // an external-line module...
            modules::MoveModule(changed, slot, SlotCount - 1);            // ...to the last slot
            break;
        }
    copy->ReloadPage();
    window.CompareConfigurations();
    TFCompare& compare = *window.CompareWindow();
    compare.resize(900, 560);
    compare.Compare({TFCompare::TSource::TKind::Window, &read, {}}, {TFCompare::TSource::TKind::Window, copy, {}});
    compare.grab().save(folder.filePath("compare-window.png"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("compare.pdf"));
    compare.Print(printer);
    compare.close();
    copy->CloseQuestion = nullptr;
    window.DiscardWindow(copy);
}

// The reset, time and ISDN module dialogs as they open, then a software upload through the
// menu command, pictured while its chunks go out.
void PictureServiceCommands(TMainForm& window, const QDir& folder) {
    TFReset reset(&window, window.Language(), std::chrono::system_clock::now());
    reset.Kinds()->SetItemIndex(2); // the timed boot, with its date and time
    reset.show();
    reset.grab().save(folder.filePath("reset-dialog.png"));
    TTimeForm time(&window, window.Language(), ToLocalTime(std::chrono::system_clock::now() - std::chrono::minutes(7)),
                   [] { return std::chrono::system_clock::now(); });
    time.show();
    time.grab().save(folder.filePath("time-dialog.png"));
    TFSetISDN modules(&window, window.Language(), 8);
    modules.show();
    modules.grab().save(folder.filePath("isdn-modules-dialog.png"));

    // 64 KiB of software, into the simulator's boot loader.
    const QString file = folder.filePath("software.bin");
    test::WriteSoftwareFile(file.toStdString(), 65536);
    TModals::AnswerQuestion(QMessageBox::Yes);
    TModals::Watch<TDataForm>();
    window.FileResetBOOTClick();
    TModals::Watch<TDataForm>(); // identification
    TModals::Answer<TDataForm>([](TDataForm& form) {
        form.PasswordEdit()->setText("4629");
        form.Button(TButtonSlot::First)->click();
    });
    TModals::AnswerFile(file);
    TModals::Watch<TDataForm>([&folder](TDataForm& form) {
        QTimer::singleShot(300, &form, [&form, &folder] { form.grab().save(folder.filePath("upload-dialog.png")); });
    });
    TModals::Answer<TDataForm>([&folder](TDataForm& form) { // reset now?
        form.grab().save(folder.filePath("upload-reset-question.png"));
        form.Button(TButtonSlot::Third)->click();
    });
    window.SpeedButtonUploadClick(false);
    QFile::remove(file);
}

namespace {

void Settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void WriteSite(const std::filesystem::path& path, const char* customer, const char* town, const std::string& numbers) {
    TSiteFile site;
    site.Customer = {customer, "Lesní 12", town, "602 00", "recepce@example.cz"};
    site.Dealer = {"Telefony s.r.o.", "Dlouhá 5", "Praha", "110 00", "servis@example.cz"};
    site.Numbers = numbers;
    site.Pbx = "1234/56789";
    site.Key = "0123456789ABCDEF0123456789ABCDEF";
    site.Memo = {"The exchange is in the cellar, key at the reception.", "Call the caretaker first."};
    (void)WriteSiteFile(path, site);
}

} // namespace

// The site directory with a few sites, a site's edit dialog, its history with entries of the
// read configuration, and the modem dialog dialling (when a modem is given).
void PictureSites(TMainForm& window, TKonfigurace& read, const QDir& folder, const QString& modem) {
    const std::filesystem::path root = folder.filePath("sites").toStdString();
    // Afresh every time: an earlier run's history would pile up in the picture.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Brno");
    WriteSite(root / "Hotel U Lesa.pbx", "Hotel U Lesa", "Brno", "0601234567;0607654321");
    WriteSite(root / "Pension Na Kopci.PBX", "Pension Na Kopci", "Jihlava", "0567123456");
    std::filesystem::copy_file(root / "Hotel U Lesa.pbx", root / "Hotel U Lesa.log",
                               std::filesystem::copy_options::overwrite_existing);
    const std::vector<std::uint8_t> bytes = BuildFileBytes(read.Image());
    const std::filesystem::path history = HistoryFolder(root / "Hotel U Lesa.pbx");
    (void)SaveHistoryEntry(history, bytes, {2026, 11, 30, 9, 15, 2}, THistoryKind::Read, true);
    std::vector<std::uint8_t> changed = bytes;
    changed[40] ^= 1;
    (void)SaveHistoryEntry(history, changed, {2026, 12, 1, 14, 2, 40}, THistoryKind::Write, true);
    window.Settings().Main.PbxRoot = root.string();

    TFPBX directory(&window, window.Language(), window.Settings());
    directory.show();
    directory.SelectFile("Hotel U Lesa.pbx");
    Settle(1500); // the folder tree fills in the background
    directory.grab().save(folder.filePath("site-directory.png"));
    TFPBXEdit edit(&window, window.Language(), root / "Hotel U Lesa.pbx");
    edit.show();
    Settle(100);
    edit.grab().save(folder.filePath("site-edit.png"));
    edit.reject();
    TFHistory entries(&window, window.Language(), "Hotel U Lesa",
                      QString::fromStdString((root / "Hotel U Lesa.pbx").string()));
    entries.show();
    Settle(100);
    entries.grab().save(folder.filePath("site-history.png"));

    if (modem.isEmpty())
        return;
    TCommPax port;
    port.SetDeviceName(modem.toStdString());
    port.Open();
    TModals::Watch<TFModem>([&folder](TFModem& dialog) {
        QTimer::singleShot(900, &dialog,
                           [&dialog, &folder] { dialog.grab().save(folder.filePath("modem-dialog.png")); });
    });
    TFModem dial(&window, window.Language(), port,
                 {TModemAction::TKind::DialSite, "0", window.Settings().Comm.ModemInit, false, "601234567"});
    TModals::Run(dial);
    TModals::Watch<TFModem>();
    TFModem hangUp(&window, window.Language(), port, {});
    TModals::Run(hangUp);
}

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption port("port", "TCP port of the simulator.", "PORT");
    const QCommandLineOption out("out", "Folder for the pictures.", "FOLDER");
    const QCommandLineOption language("language", "Language code.", "CODE", "Eng");
    const QCommandLineOption topic("topic", "A topic whose page is pictured as well.", "TOPIC");
    const QCommandLineOption user("user", "Log on at the user level.");
    const QCommandLineOption modem("modem", "The simulator's modem, for the modem dialog.", "DEVICE");
    parser.addOptions({port, out, language, topic, user, modem});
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
                    PictureDifferencesAndComparison(window, *configuration, folder);
                    PictureServiceCommands(window, folder);
                    PictureSites(window, *configuration, folder, parser.value(modem));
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
