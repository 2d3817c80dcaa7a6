// The site directory's dialogs: choosing or showing a site's numbers, editing a site file,
// naming and creating a new folder, and viewing a site's event log.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <algorithm>

#include "link/SiteFile.h"
#include "link/TFPBXEdit.h"
#include "link/TFPBXGr.h"
#include "link/TFPBXLog.h"
#include "link/TFPBXNums.h"
#include "storage/SafeWrite.h"
#include "support/TTempDir.h"
#include "text/Cp1250.h"
#include "text/TNLS.h"
#include "widgets/TModals.h"

namespace zelvo {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

// Loads the texts of one language from the source tree's lang folder and returns them by value, so
// each test gets its own copy.
TNLS Language(const std::string& code) {
    TNLS texts(fs::path(ZELVO_SOURCE_DIR) / "lang", code);
    texts.LoadTexts();
    return texts;
}

// Fetches a text by id as a QString, so it can be compared with dialog and message texts.
QString Text(const TNLS& texts, int id) {
    return QString::fromStdString(texts.GetText(id));
}

// Collects the texts of a list in row order, so the offered numbers can be compared as one list.
QStringList Items(const QListWidget& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items += list.item(i)->text();
    return items;
}

// The numbers dialog run as the program runs it; work answers it once it is up.
struct TNumbersRun {
    // Result is the code the modal run returned; Number is what the dialog reports after closing,
    // and it is empty when nothing was taken.
    int Result;
    QString Number;
};
// The answer is registered before Run, so it is waiting when the dialog comes up and acts on the
// live dialog. Number() is read after the run, so it holds the final choice.
TNumbersRun RunNumbers(const QString& numbers, TNumbersForm form, std::function<void(TFPBXNums&)> work) {
    TNLS texts = Language("Eng");
    TModals::Answer<TFPBXNums>(std::move(work));
    TFPBXNums dialog(nullptr, texts, numbers, form);
    const int result = TModals::Run(dialog);
    return {result, dialog.Number()};
}

TEST(SiteNumbersDialog, DiallingFormOffersTheTrimmedNumbersAndDialsTheChosenOne) {
    // The button, a double click and Enter each take the selected number; Esc takes none.
    struct TCase {
        const char* Name;
        std::function<void(TFPBXNums&)> Act;
        int Result;
        QString Number;
    };
    // " 123 ;456;; 789 " becomes three trimmed entries; the empty piece between the two semicolons
    // is dropped. Row 0 starts selected, so both the button and Enter take "123". Selecting row 2
    // gives "789", and the double click on row 1 gives "456".
    const TCase cases[] = {
        {"button on the first", [](TFPBXNums& d) { d.ActionButton()->click(); }, QDialog::Accepted, "123"},
        {"button on the third",
         [](TFPBXNums& d) {
             d.Numbers()->setCurrentRow(2);
             d.ActionButton()->click();
         },
         QDialog::Accepted, "789"},
        {"double click",
         [](TFPBXNums& d) {
             QListWidget* list = d.Numbers();
             const QPoint at = list->visualItemRect(list->item(1)).center();
             // A double click is a press and release, then a second press that comes as the double click.
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
             QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
         },
         QDialog::Accepted, "456"},
        {"Enter", [](TFPBXNums& d) { QTest::keyClick(d.Numbers(), Qt::Key_Return); }, QDialog::Accepted, "123"},
        {"Esc", [](TFPBXNums& d) { QTest::keyClick(d.Numbers(), Qt::Key_Escape); }, QDialog::Rejected, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The answer captures the case by reference. That holds because it runs inside RunNumbers,
        // before the loop moves on to the next case.
        const TNumbersRun run = RunNumbers(" 123 ;456;; 789 ", TNumbersForm::Dialling, [&](TFPBXNums& d) {
            EXPECT_EQ(Items(*d.Numbers()), (QStringList{"123", "456", "789"}));
            EXPECT_EQ(d.Numbers()->currentRow(), 0);
            c.Act(d);
        });
        EXPECT_EQ(run.Result, c.Result);
        EXPECT_EQ(run.Number, c.Number);
    }
}

TEST(SiteNumbersDialog, DiallingFormDecidesByItselfWithFewerThanTwoNumbers) {
    // One number is dialled without a choice; without any there is nothing to dial.
    const std::pair<QString, QString> cases[] = {{"  0601 ", "0601"}, {";0601;", "0601"}, {"", ""}, {" ; ", ""}};
    TNLS texts = Language("Eng");
    for (const auto& [numbers, taken] : cases) {
        SCOPED_TRACE(numbers.toStdString());
        // Only the events that follow the showing decide; an answer that does nothing else
        // would cancel a dialog still open.
        TModals::Answer<TFPBXNums>([](TFPBXNums&) { QCoreApplication::processEvents(); });
        TFPBXNums dialog(nullptr, texts, numbers, TNumbersForm::Dialling);
        EXPECT_EQ(TModals::Run(dialog), taken.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
        EXPECT_EQ(dialog.Number(), taken);
    }
}

TEST(SiteNumbersDialog, InformativeFormOnlyShowsTheNumbers) {
    // Both one number and two numbers stay on screen in this form. The button reads "Close" and
    // accepts, yet Number() stays empty because nothing is dialled.
    for (const QString numbers : {"0601", "0601; 0602"}) {
        const TNumbersRun closed = RunNumbers(numbers, TNumbersForm::Informative, [](TFPBXNums& d) {
            QCoreApplication::processEvents(); // a dialling form with one number would be gone now
            ASSERT_TRUE(d.isVisible());
            EXPECT_EQ(d.ActionButton()->text(), "Close");
            EXPECT_EQ(d.Prompt()->text(), "Numbers of the exchange:");
            d.ActionButton()->click();
        });
        EXPECT_EQ(closed.Result, QDialog::Accepted);
        EXPECT_EQ(closed.Number, "");
    }
    // Esc still rejects the informative form, just as it does the dialling form.
    const TNumbersRun escaped = RunNumbers("0601", TNumbersForm::Informative,
                                           [](TFPBXNums& d) { QTest::keyClick(d.Numbers(), Qt::Key_Escape); });
    EXPECT_EQ(escaped.Result, QDialog::Rejected);
}

TEST(SiteDialogs, TakeTheirTextsFromTheLanguageFile) {
    test::TTempDir dir;
    // The log file has to exist for the log viewer to open; its name becomes part of the viewer's
    // window title.
    WriteBytes(dir / "a.log", "x\r\n");
    struct TCase {
        std::string Language;
        QString Prompt, Dial, Number, Folder, Log;
    };
    const TCase cases[] = {
        {"Eng", "Choose the number to dial:", "Dial", "Exchange number:", "New folder", "Event log – a.log"},
        {"Cz", "Zvolte číslo pro vytočení:", "Vytočit", "Číslo ústředny:", "Nový adresář", "Záznam událostí – a.log"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Language);
        TNLS texts = Language(c.Language);
        const TFPBXNums numbers(nullptr, texts, "1;2", TNumbersForm::Dialling);
        EXPECT_EQ(numbers.Prompt()->text(), c.Prompt);
        EXPECT_EQ(numbers.ActionButton()->text(), c.Dial);
        // The edit dialog is built on a file that does not exist; only its label text is checked
        // here. The label is found as the one whose buddy is the exchange-number field, not by its
        // position in the layout.
        const TFPBXEdit edit(nullptr, texts, dir / "missing.pbx");
        const QList<QLabel*> labels = edit.findChildren<QLabel*>();
        const auto label = std::find_if(labels.begin(), labels.end(),
                                        [&](const QLabel* l) { return l->buddy() == edit.ExchangeNumber(); });
        ASSERT_NE(label, labels.end());
        EXPECT_EQ((*label)->text(), c.Number);
        EXPECT_EQ(TFPBXGr(nullptr, texts).windowTitle(), c.Folder);
        EXPECT_EQ(TFPBXLog(nullptr, texts, dir / "a.log").windowTitle(), c.Log);
    }
}

// A site file with a valid check code, a short key, numbers spaced as people type them, a
// read position and a key the dialog does not know.
struct SiteFixture {
    // The check code is computed from the numbers exactly as stored, spaces included, together
    // with the Pbx value and the padded key, so the file starts out valid. The whole text is
    // converted to Windows-1250 because the section and key names hold Czech letters. Memo lines
    // are stored as keys ending in "=."; the edit test expects them shown without that ending,
    // with an inner " = " kept. Extra is the key the dialog does not know, and it must survive a
    // rewrite.
    SiteFixture() {
        const std::string numbers = " 123 ; 456";
        const std::string code = SiteCheckCode(numbers, "1234/56789", *PaddedSiteKey("ABC"));
        WriteBytes(Path, *Utf8ToCp1250("[Zákazník]\r\nJméno=Novák\r\nMěsto=Brno\r\n"
                                       "[Dealer]\r\nJméno=Telco\r\nUlice=Dlouhá 1\r\n"
                                       "[Spojení]\r\nČísla=" +
                                       numbers + "\r\nPbx=1234/56789\r\nKey=ABC\r\nSfc=" + code +
                                       "\r\nAccLog=7\r\nExtra=kept\r\n"
                                       "[Memo]\r\nfirst line=.\r\nsecond = line=.\r\n"));
    }
    // Runs the edit dialog; work answers it once it is up.
    int Edit(std::function<void(TFPBXEdit&)> work) {
        // The same register-then-run order as RunNumbers: the answer must be waiting before the
        // dialog is shown.
        TModals::Answer<TFPBXEdit>(std::move(work));
        TFPBXEdit dialog(nullptr, Texts, Path);
        return TModals::Run(dialog);
    }
    // A parse error is reported but does not stop the test; an empty site is still returned so
    // later checks fail with their own messages.
    TSiteFile Read() const {
        TSiteFile site;
        EXPECT_EQ(ReadSiteFile(Path, site), TProfileError::None);
        return site;
    }
    // Members are initialised in declaration order, so Dir must stay above Path, whose initialiser
    // uses it.
    test::TTempDir Dir;
    fs::path Path = Dir / "Site.pbx";
    TNLS Texts = Language("Eng");
};

TEST(SiteEditDialog, ShowsTheSiteAndWritesChangesWithAValidCheckCode) {
    struct TCase {
        const char* Name;
        std::function<void(TFPBXEdit&)> Change;
        std::string Street, Numbers;
        std::vector<std::string> Memo;
    };
    // Unchanged, the numbers are written back as "123;456", with their spaces gone. In the changed
    // case, the second customer field lands in Customer.Street. The numbers lose their blank lines
    // and surrounding spaces, giving "123;999", and the note "one\n\n  two  " is stored as the two
    // trimmed lines.
    const TCase cases[] = {
        {"unchanged", [](TFPBXEdit&) {}, "", "123;456", {"first line", "second = line"}},
        {"a field, a number and the note",
         [](TFPBXEdit& d) {
             d.CustomerField(1)->setText("Nová 5");
             d.NumbersEdit()->setPlainText("123\n  999 \n\n");
             d.NoteEdit()->setPlainText("one\n\n  two  ");
         },
         "Nová 5",
         "123;999",
         {"one", "two"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SiteFixture s;
        EXPECT_EQ(s.Edit([&](TFPBXEdit& d) {
            EXPECT_EQ(d.CustomerField(0)->text(), "Novák");
            EXPECT_EQ(d.CustomerField(2)->text(), "Brno");
            EXPECT_EQ(d.DealerField(1)->text(), "Dlouhá 1");
            EXPECT_EQ(d.ExchangeNumber()->text(), "1234/56789");
            EXPECT_TRUE(d.ExchangeNumber()->isReadOnly());
            EXPECT_EQ(d.NumbersEdit()->toPlainText(), "123\n456");
            EXPECT_EQ(d.NoteEdit()->toPlainText(), "first line\nsecond = line");
            c.Change(d);
            d.OkButton()->click();
        }),
                  QDialog::Accepted);
        const TSiteFile site = s.Read();
        // The check code must be computed again on writing, so that it matches the numbers as they
        // were saved.
        EXPECT_TRUE(SiteCheckMatches(site));
        EXPECT_EQ(site.Customer.Name, "Novák");
        EXPECT_EQ(site.Customer.Street, c.Street);
        EXPECT_EQ(site.Dealer.Name, "Telco");
        EXPECT_EQ(site.Numbers, c.Numbers);
        EXPECT_EQ(site.Memo, c.Memo);
        EXPECT_EQ(site.Pbx, "1234/56789");
        EXPECT_EQ(site.Key, "ABC");
        EXPECT_EQ(site.AccLog, 7);
        // Checked on the raw bytes, because an unknown key does not appear in the parsed
        // TSiteFile.
        EXPECT_NE(ReadBytes(s.Path).find("Extra=kept\r\n"), std::string::npos);
    }
}

TEST(SiteEditDialog, RefusesWhatTheFileCannotHoldAndKeepsWhatWasTyped) {
    struct TCase {
        const char* Name;
        // Each case returns the field that should hold the focus once the dialog refuses the text.
        std::function<QWidget*(TFPBXEdit&)> Type; // types the refused text, gives its field
        QString Said;                             // a part of the message
    };
    const TCase cases[] = {
        {"a name outside the code page",
         [](TFPBXEdit& d) {
             d.DealerField(2)->setText("Praha →");
             return d.DealerField(2);
         },
         "“Dealer – Town” holds the character → (U+2192)"},
        {"a number outside the code page",
         [](TFPBXEdit& d) {
             d.NumbersEdit()->setPlainText("123\n☎456");
             return d.NumbersEdit();
         },
         "“Numbers” holds the character ☎ (U+260E)"},
        {"a note line read as a section",
         [](TFPBXEdit& d) {
             // Leading spaces do not hide the "[" from the check, so the line is refused.
             d.NoteEdit()->setPlainText("ok\n  [x]");
             return d.NoteEdit();
         },
         "cannot begin with “;”, “[” or “=”: [x]"},
        {"a note line read as no entry",
         [](TFPBXEdit& d) {
             d.NoteEdit()->setPlainText("=total");
             return d.NoteEdit();
         },
         ": =total"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SiteFixture s;
        const std::string before = ReadBytes(s.Path);
        // After the refused OK the dialog must still be open, with focus on the offending field
        // and the other typed text kept. The answer then returns without closing it, and the run
        // ends rejected.
        EXPECT_EQ(s.Edit([&](TFPBXEdit& d) {
            d.CustomerField(0)->setText("Typed");
            QWidget* field = c.Type(d);
            d.OkButton()->click();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.focusWidget(), field);
            EXPECT_EQ(d.CustomerField(0)->text(), "Typed");
        }),
                  QDialog::Rejected);
        ASSERT_EQ(TModals::Messages().size(), 1u);
        EXPECT_TRUE(TModals::Messages()[0].Text.contains(c.Said)) << TModals::Messages()[0].Text.toStdString();
        // The file is byte for byte as it was, so no part of the refused edit was written.
        EXPECT_EQ(ReadBytes(s.Path), before);
        // Clears the recorded messages, so the next case counts its own from zero.
        TModals::Reset();
    }
}

TEST(SiteEditDialog, AFailedWriteIsShownAndTheDialogStaysUntilItSucceeds) {
    SiteFixture s;
    // A folder where the save puts its temporary file makes the write fail even for root.
    fs::create_directory(SavingPathOf(s.Path));
    EXPECT_EQ(s.Edit([&](TFPBXEdit& d) {
        d.CustomerField(0)->setText("Svoboda");
        d.OkButton()->click();
        // ASSERT inside the answer returns only from the answer. The dialog is then still open, so
        // the run ends rejected and the outer check fails.
        ASSERT_TRUE(d.isVisible());
        ASSERT_EQ(TModals::Messages().size(), 1u);
        EXPECT_TRUE(TModals::Messages()[0].Text.startsWith("The site file " + QString::fromStdString(s.Path.string()) +
                                                           " cannot be saved: "));
        // The failed write must leave the old file intact.
        EXPECT_EQ(s.Read().Customer.Name, "Novák");
        // Removing the blocking folder lets the second OK save and close the dialog.
        fs::remove(SavingPathOf(s.Path));
        d.OkButton()->click();
    }),
              QDialog::Accepted);
    EXPECT_EQ(s.Read().Customer.Name, "Svoboda");
    EXPECT_TRUE(SiteCheckMatches(s.Read()));
}

TEST(SiteEditDialog, ASiteFileThatCannotBeReadIsReportedAndNeverWritten) {
    SiteFixture s;
    const fs::path missing = s.Dir / "Gone.pbx";
    // Only watches for the dialog, with no answer, because it is expected to close on its own
    // after reporting the read error.
    TModals::Watch<TFPBXEdit>();
    TFPBXEdit dialog(nullptr, s.Texts, missing);
    EXPECT_FALSE(dialog.Loaded());
    EXPECT_EQ(TModals::Run(dialog), QDialog::Rejected);
    ASSERT_EQ(TModals::Messages().size(), 1u);
    EXPECT_TRUE(TModals::Messages()[0].Text.startsWith("The site file " + QString::fromStdString(missing.string())));
    // Neither the refusal nor the run may create the missing file.
    EXPECT_FALSE(fs::exists(missing));
}

TEST(NewFolderDialog, TakesOnlyAPlainFolderName) {
    TNLS texts = Language("Eng");
    // Dots, spaces or letters outside ASCII inside a name are accepted. Empty names, a leading or
    // trailing space, "." and "..", either slash and a drive-like "C:" are refused.
    const std::pair<QString, bool> cases[] = {
        {"Brno 2", true}, {"a.b", true}, {"Žďár", true}, {"", false},     {" lead", false}, {"trail ", false},
        {".", false},     {"..", false}, {"a/b", false}, {"a\\b", false}, {"C:", false},
    };
    for (const auto& [name, plain] : cases) {
        SCOPED_TRACE(name.toStdString());
        TModals::Answer<TFPBXGr>([&](TFPBXGr& d) {
            d.NameEdit()->setText(name);
            QTest::keyClick(d.NameEdit(), Qt::Key_Return);
            // A refused name keeps the dialog open after Enter and shows message 9404; the run
            // still ends, rejected. Name() returns the typed text either way.
            EXPECT_EQ(d.isVisible(), !plain);
        });
        TFPBXGr dialog(nullptr, texts);
        EXPECT_EQ(TModals::Run(dialog), plain ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(dialog.Name(), name);
        ASSERT_EQ(TModals::Messages().size(), plain ? 0u : 1u);
        if (!plain) {
            EXPECT_EQ(TModals::Messages()[0].Text, Text(texts, 9404));
        }
        TModals::Reset();
    }
}

TEST(NewFolderDialog, CreatesExactlyOneFolderInsideTheParentOrSaysWhyNot) {
    test::TTempDir dir;
    const QString parent = QString::fromStdString(dir.Path().string());
    // Lists everything under the temporary folder recursively and sorted, so any stray folder,
    // even one nested deeper, would show up in the final comparison.
    const auto entries = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(dir.Path()))
            names.push_back(fs::relative(entry.path(), dir.Path()).string());
        std::sort(names.begin(), names.end());
        return names;
    };
    QString error;
    ASSERT_TRUE(CreateSiteFolder(parent, "Nový", error)) << error.toStdString();
    EXPECT_TRUE(fs::is_directory(dir / "Nový"));
    WriteBytes(dir / "file", "");
    const struct {
        QString Parent, Name;
    } refused[] = {{parent, "Nový"}, {parent, "file"}, {parent, "a/b"}, {parent, ".."}, {parent + "/none", "x"}};
    for (const auto& [where, name] : refused) {
        SCOPED_TRACE(name.toStdString());
        error.clear();
        EXPECT_FALSE(CreateSiteFolder(where, name, error));
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(entries(), (std::vector<std::string>{"Nový", "file"}));
}

// A log as the program writes it, with bytes that a careless rewrite would change: an
// undefined byte of the code page, a no-break space, a bare LF and a bare CR.
const std::string LogBytes = "01.02.26 10:00  Jan  Modem : \x81\xA0x\r\nline\nlone\rend\r\n";

struct LogFixture {
    // Every fixture writes the same bytes, so each case starts from an identical file.
    LogFixture() { WriteBytes(Path, LogBytes); }
    int View(std::function<void(TFPBXLog&)> work) {
        TModals::Answer<TFPBXLog>(std::move(work));
        TFPBXLog dialog(nullptr, Texts, Path);
        return TModals::Run(dialog);
    }
    test::TTempDir Dir;
    fs::path Path = Dir / "Site.log";
    TNLS Texts = Language("Eng");
};

TEST(EventLogViewer, NeverRewritesALogThatWasNotChanged) {
    // Closing with the button or with Esc, and typing five characters then deleting them again,
    // all leave the text as it was loaded. None of them may write the file.
    const std::pair<const char*, std::function<void(TFPBXLog&)>> cases[] = {
        {"Close", [](TFPBXLog& d) { d.CloseButton()->click(); }},
        {"Esc", [](TFPBXLog& d) { QTest::keyClick(d.TextEdit(), Qt::Key_Escape); }},
        {"changed and changed back",
         [](TFPBXLog& d) {
             QTest::keyClicks(d.TextEdit(), "typed");
             for (int i = 0; i < 5; ++i)
                 QTest::keyClick(d.TextEdit(), Qt::Key_Backspace);
             d.CloseButton()->click();
         }},
    };
    for (const auto& [name, close] : cases) {
        SCOPED_TRACE(name);
        LogFixture l;
        // The time is taken before viewing, so a rewrite of identical bytes is still caught by its
        // new time.
        const auto written = fs::last_write_time(l.Path);
        l.View([&](TFPBXLog& d) {
            EXPECT_TRUE(d.TextEdit()->toPlainText().startsWith("01.02.26"));
            close(d);
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(ReadBytes(l.Path), LogBytes);
        EXPECT_EQ(fs::last_write_time(l.Path), written);
        // No temporary saving file may be left behind either.
        EXPECT_FALSE(fs::exists(SavingPathOf(l.Path)));
    }
}

TEST(EventLogViewer, WritesAChangedLogInWindows1250WithCrLf) {
    LogFixture l;
    EXPECT_EQ(l.View([](TFPBXLog& d) {
        // Inserted after the final CRLF, the typed text becomes a last line with no line end after
        // it.
        d.TextEdit()->moveCursor(QTextCursor::End);
        d.TextEdit()->insertPlainText("Oprava: účet");
        d.CloseButton()->click();
    }),
              QDialog::Accepted);
    // Bare LF and bare CR each come back as CRLF. The bytes \x81 and \xA0 are written back just as
    // they were read.
    EXPECT_EQ(ReadBytes(l.Path),
              "01.02.26 10:00  Jan  Modem : \x81\xA0x\r\nline\r\nlone\r\nend\r\nOprava: \xFA\xE8\x65t");
}

TEST(EventLogViewer, ATextItCannotWriteIsShownAndKeptUntilThePersonLetsItGo) {
    // The first question keeps the window open; closing it again asks again, and No lets the
    // changes go. The file never changes.
    struct TCase {
        const char* Name;
        // Spoil does nothing for the unencodable character, since the text itself fails. In the
        // second case it places a folder where the temporary file goes.
        std::function<void(LogFixture&)> Spoil; // makes the write fail, if the text does not
        QString Typed, Reason;
    };
    const TCase cases[] = {
        {"a character outside the code page", [](LogFixture&) {}, "☃",
         "the text holds the character ☃ (U+2603), which the Windows-1250 code page lacks"},
        {"a write that fails", [](LogFixture& l) { fs::create_directory(SavingPathOf(l.Path)); }, "more", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        LogFixture l;
        c.Spoil(l);
        TModals::Answer<TFPBXLog>([&](TFPBXLog& d) {
            d.TextEdit()->insertPlainText(c.Typed);
            d.CloseButton()->click();
            EXPECT_TRUE(d.isVisible());
            EXPECT_TRUE(d.TextEdit()->toPlainText().startsWith(c.Typed));
        });
        // Queued answers are used in order: Yes for the first question keeps the window open, and
        // No for the second lets the changes go.
        TModals::AnswerQuestion(QMessageBox::Yes);
        TModals::AnswerQuestion(QMessageBox::No);
        TFPBXLog dialog(nullptr, l.Texts, l.Path);
        EXPECT_EQ(TModals::Run(dialog), QDialog::Rejected);
        // Two messages are recorded; only the first, the save error, is checked.
        ASSERT_EQ(TModals::Messages().size(), 2u);
        const QString said = TModals::Messages()[0].Text;
        EXPECT_TRUE(said.startsWith("The event log " + QString::fromStdString(l.Path.string()) +
                                    " cannot be saved: " + c.Reason))
            << said.toStdString();
        EXPECT_EQ(ReadBytes(l.Path), LogBytes);
        TModals::Reset();
    }
}

TEST(EventLogViewer, ALogThatCannotBeReadIsReportedAndNeverWritten) {
    LogFixture l;
    const fs::path missing = l.Dir / "Gone.log";
    // Watched with no answer, because the viewer is expected to report the read error and close by
    // itself.
    TModals::Watch<TFPBXLog>();
    TFPBXLog dialog(nullptr, l.Texts, missing);
    EXPECT_EQ(TModals::Run(dialog), QDialog::Rejected);
    ASSERT_EQ(TModals::Messages().size(), 1u);
    EXPECT_TRUE(TModals::Messages()[0].Text.startsWith("The event log " + QString::fromStdString(missing.string()) +
                                                       " cannot be read: "));
    // Reporting the missing log must not create it.
    EXPECT_FALSE(fs::exists(missing));
}

} // namespace
} // namespace zelvo
