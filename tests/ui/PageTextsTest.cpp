// Every text the editor pages need is in every language file. What a page needs is harvested
// from the pages themselves rather than kept in a list: the tags on each page's controls and
// menu items (popup menus included), and every text a page asks for by id while it is built,
// shown in another language and used, as its texts store records them.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <filesystem>
#include <set>

#include "TUiTestHost.h"
#include "config/TData.h"
#include "editors/PageCatalogue.h"
#include "editors/TCheckMatrix.h"
#include "editors/TDForm.h"
#include "editors/TopicIndex.h"
#include "editors/internal/PartyCode.h"
#include "editors/internal/PortClass.h"
#include "editors/internal/TFVL.h"
#include "editors/internal/TMessageInp.h"
#include "engine/TransferOperations.h"
#include "support/TModelRunner.h"
#include "text/TTextKey.h"
#include "text/TranslationRules.h"
#include "widgets/TModals.h"
#include "widgets/Tags.h"

namespace zelvo {
namespace {

struct THarvest {
    // A caption in "Common", or only a hint in "CommonHint"; a control that shows a text asked
    // for by id (a group's description) carries that id.
    std::set<int> ControlTags;
    std::set<int> MenuTags; // "Menu"
    std::set<TTextKey> Asked;
};

void CollectTags(QWidget* window, THarvest& harvest) {
    QList<QWidget*> controls = window->findChildren<QWidget*>();
    controls.push_back(window);
    for (const QWidget* control : controls) {
        const int tag = Tag(control);
        if (tag == 0)
            continue;
        // Labels and check boxes read their tags by rules of their own.
        if (qobject_cast<const QLabel*>(control) || qobject_cast<const QCheckBox*>(control)) {
            if (const std::optional<int> key = LabelTextKey(tag))
                harvest.ControlTags.insert(*key);
        } else {
            harvest.ControlTags.insert(tag);
        }
    }
    for (const QAction* item : window->findChildren<QAction*>())
        if (const int tag = Tag(item))
            harvest.MenuTags.insert(tag);
}

// The numbering dialog opens from the popup over a number; a start that runs past the field's
// width makes it refuse, with its message.
void HarvestNumberingDialog(TFVL& page, THarvest& harvest) {
    TModals::Answer<TMessageInp>([&harvest](TMessageInp& dialog) {
        CollectTags(&dialog, harvest);
        dialog.StartEdit()->setText("9999");
        dialog.PortCountEdit()->setValue(dialog.PortCountEdit()->maximum());
        dialog.OkButton()->click();
    });
    page.PreparePopup(page.Edit(TFVL::TColumn::Number, 0));
    page.Command(TFVL::TCommand::FromValue)->trigger();
    ASSERT_EQ(TModals::Messages().size(), 1u) << "the run was not refused";
}

THarvest HarvestEveryPage() {
    test::TUiTestHost host;
    test::TTestHost engineHost;
    sim::TExchangeModel model(
        {.InternalLines = 6, .SystemPhones = 2, .ExternalLines = 4, .EmLines = 2, .GsmLines = 2, .IsdnChannels = 2});
    TData data(TImageVariant::Full, engineHost);
    test::TModelRunner runner(engineHost, model);
    EXPECT_TRUE(ReadConfiguration(data, runner));
    data.AccessLevel = Access::Supervisor;
    THarvest harvest;
    host.Nls.RecordAsked(&harvest.Asked);
    for (const int topic : TopicsWithPages()) {
        auto page = CreatePage(topic, {nullptr, &data, &host.Nls, {}, GroupDescriptionBase + 1});
        page->Open();
        page->UpdateTexts();
        CollectTags(page.get(), harvest);
        if (auto* lines = qobject_cast<TFVL*>(page.get()))
            HarvestNumberingDialog(*lines, harvest);
    }
    // The shared controls bring texts of their own to every page that uses them, also before
    // a page of the catalogue does.
    QWidget holder;
    const TCheckMatrix matrix(&holder, {});
    CollectTags(&holder, harvest);
    (void)PartyChoices(data, host.Nls); // the targets a party control offers
    host.Nls.RecordAsked(nullptr);
    return harvest;
}

TEST(PageTexts, EveryLanguageFileHoldsEveryTextThePagesNeed) {
    const THarvest harvest = HarvestEveryPage();
    // The harvest does reach the pages, their popup menus and the texts asked by id.
    EXPECT_TRUE(harvest.ControlTags.contains(3000)) << "the internal-lines page";
    EXPECT_TRUE(harvest.MenuTags.contains(3300)) << "a check matrix's popup";
    EXPECT_TRUE(harvest.MenuTags.contains(3005)) << "the internal-lines popup";
    EXPECT_TRUE(harvest.ControlTags.contains(6605)) << "the numbering dialog";
    EXPECT_TRUE(harvest.Asked.contains(TTextKey{TNlsSection::Texty, 6606})) << "the numbering dialog's refusal";
    EXPECT_TRUE(harvest.Asked.contains(TTextKey{TNlsSection::Texty, PortClasses.back().TextId})) << "the port types";
    EXPECT_TRUE(harvest.Asked.contains(TTextKey{TNlsSection::Texty, PartyRuns.back().TextId})) << "the party targets";

    for (const char* language : {"Eng", "Cz", "De", "Spa"}) {
        SCOPED_TRACE(language);
        TNLS nls(std::filesystem::path(ZELVO_SOURCE_DIR) / "lang", language);
        ASSERT_EQ(nls.OpenLanguageFile(), TProfileError::None);
        nls.LoadTexts();
        for (const int tag : harvest.ControlTags)
            EXPECT_TRUE(nls.Lookup(TNlsSection::Common, tag) || nls.Lookup(TNlsSection::CommonHint, tag) ||
                        harvest.Asked.contains(TTextKey{TNlsSection::Texty, tag}))
                << "control tag " << tag;
        for (const int tag : harvest.MenuTags)
            EXPECT_TRUE(nls.Lookup(TNlsSection::Menu, tag)) << "menu tag " << tag;
        for (const TTextKey& key : harvest.Asked) {
            const bool present = key.Section == TNlsSection::Texty ? !nls.GetText(key.Id).empty()
                                                                   : nls.Lookup(key.Section, key.Id).has_value();
            EXPECT_TRUE(present) << NlsSectionName(key.Section) << " " << key.Id;
        }
        nls.CloseLanguageFile();
    }
}

} // namespace
} // namespace zelvo
