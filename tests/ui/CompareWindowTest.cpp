// The comparison window against configuration windows and a saved file.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTreeWidget>

#include "PrintedText.h"
#include "TUiTestHost.h"
#include "app/TMainForm.h"
#include "config/TData.h"
#include "config/TDataForm.h"
#include "config/TFCompare.h"
#include "config/TKonfigurace.h"
#include "config/modules/ModuleOperations.h"
#include "editors/PageTopics.h"
#include "file/ConfigFile.h"
#include "support/TTempDir.h"
#include "widgets/TModals.h"

namespace zelvo {
namespace {

// Two configuration windows with identical images: supervisor access, internal-line modules in
// slots 0 to 3 and an external-line module in slot 4. Any difference therefore comes only from
// what a test changes.
struct Fixture {
    Fixture() {
        TModals::Reset();
        Window = std::make_unique<TMainForm>(ZELVO_PROGRAM_DIR "/zelvo", Dir / "zelvo.INI");
        Window->Activate();
        A = Window->NewConfigurationWindow("A");
        B = Window->NewConfigurationWindow("B");
        for (TKonfigurace* window : {A, B}) {
            TData& image = window->Image();
            image.AccessLevel = Access::Supervisor;
            for (std::size_t slot = 0; slot < 4; ++slot)
                modules::InsertModule(image, slot, ModuleKind::InternalLines);
            modules::InsertModule(image, 4, ModuleKind::ExternalLines);
        }
    }
    ~Fixture() {
        for (TKonfigurace* window : Window->ConfigurationWindows())
            window->CloseQuestion = nullptr;
    }
    TFCompare& Compare() {
        // Opened through the main window's command; the window the main form keeps is returned.
        Window->CompareConfigurations();
        return *Window->CompareWindow();
    }
    static TFCompare::TSource WindowSide(TKonfigurace* window) {
        return {TFCompare::TSource::TKind::Window, window, {}};
    }
    // Rows are children of group items; only children not hidden by the filter are counted, and
    // the group items never are.
    int VisibleRows(TFCompare& compare) {
        int shown = 0;
        for (int g = 0; g < compare.Rows()->topLevelItemCount(); ++g)
            for (int r = 0; r < compare.Rows()->topLevelItem(g)->childCount(); ++r)
                shown += compare.Rows()->topLevelItem(g)->child(r)->isHidden() ? 0 : 1;
        return shown;
    }

    test::TTempDir Dir;
    std::unique_ptr<TMainForm> Window;
    TKonfigurace* A = nullptr;
    TKonfigurace* B = nullptr;
};

TEST(CompareWindow, SameConfigurationsAndASavedFileGiveNoRows) {
    Fixture f;
    TFCompare& compare = f.Compare();
    ASSERT_TRUE(compare.Compare(f.WindowSide(f.A), f.WindowSide(f.B)));
    EXPECT_TRUE(compare.Differences().empty());
    EXPECT_EQ(compare.Rows()->topLevelItemCount(), 0);
    // Even with no differences a summary text is shown.
    EXPECT_FALSE(compare.Summary()->text().isEmpty());

    const std::filesystem::path file = f.Dir / "a.cfg";
    ASSERT_TRUE(SaveFile(f.A->Image(), file, f.Window->Runner()).Ok());
    // Opening the file side asks for access through a password form, so the answer is queued
    // before Compare.
    TModals::Answer<TDataForm>([](TDataForm& form) { // the file's access: the factory password
        form.UserList()->setCurrentIndex(1);
        form.PasswordEdit()->setText("4629");
        form.Button(TButtonSlot::First)->click();
    });
    ASSERT_TRUE(compare.Compare(f.WindowSide(f.A),
                                {TFCompare::TSource::TKind::File, nullptr, QString::fromStdString(file.string())}));
    EXPECT_TRUE(compare.Differences().empty());
}

TEST(CompareWindow, RowsGroupFilterOpenTheirPageAndPrint) {
    Fixture f;
    // Names sit at offset 2 in an internal-line record and offset 1 in an external-line record, 14
    // bytes each.
    WriteName(f.B->Image().Record(TTableId::InternalLines, 2).subspan(2, 14), "Reception");
    WriteName(f.B->Image().Record(TTableId::ExternalLines, 0).subspan(1, 14), "Prague");
    TFCompare& compare = f.Compare();
    ASSERT_TRUE(compare.Compare(f.WindowSide(f.A), f.WindowSide(f.B)));
    ASSERT_GE(compare.Differences().size(), 2u);
    EXPECT_GE(compare.Rows()->topLevelItemCount(), 2) << "internal and external lines apart";
    EXPECT_EQ(f.VisibleRows(compare), static_cast<int>(compare.Differences().size()));

    // "recep" matches "Reception" regardless of case, leaving a single row.
    compare.Filter()->setText("recep");
    ASSERT_EQ(f.VisibleRows(compare), 1);
    QTreeWidgetItem* row = nullptr;
    for (int g = 0; g < compare.Rows()->topLevelItemCount(); ++g)
        for (int r = 0; r < compare.Rows()->topLevelItem(g)->childCount(); ++r)
            if (!compare.Rows()->topLevelItem(g)->child(r)->isHidden())
                row = compare.Rows()->topLevelItem(g)->child(r);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(3), "Reception");
    // A double click opens the row's page in A and activates A's subwindow.
    emit compare.Rows()->itemDoubleClicked(row, 0);
    ASSERT_NE(f.A->Page(), nullptr);
    EXPECT_EQ(f.Window->Area()->activeSubWindow(), f.A);
    // Cleared so that every row counts again across the language switches.
    compare.Filter()->clear();
    f.Window->SetLanguage("Cz");
    EXPECT_EQ(compare.windowTitle(), QString::fromUtf8("Porovnání konfigurací")) << "a new language reaches it";
    EXPECT_EQ(f.VisibleRows(compare), static_cast<int>(compare.Differences().size())) << "its rows stay";
    f.Window->SetLanguage("Eng");
    EXPECT_EQ(f.VisibleRows(compare), static_cast<int>(compare.Differences().size()));

    const auto printed = test::PrintedText(compare);
    // An empty result means the PDF could not be turned into text, so the test is skipped rather
    // than failed.
    if (!printed)
        GTEST_SKIP() << "pdftotext is missing";
    EXPECT_TRUE(printed->contains("Reception"));
    EXPECT_TRUE(printed->contains("Prague"));
    // The printout labels each side with its window's name.
    EXPECT_TRUE(printed->contains("A: A")) << printed->toStdString();
}

} // namespace
} // namespace zelvo
