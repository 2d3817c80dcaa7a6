/*
 * Builds, on first use, one map from topic number to a factory that makes that topic's page from a
 * TPageContext, and creates pages through it. Most factories construct the page class from the
 * owner, data and texts. The description page also takes the context's description text, and the
 * two password topics share one class with different variants. CreatePage falls back to the
 * information page for any topic missing from the map, and TopicsWithPages lists the map's keys.
 */
#include "editors/PageCatalogue.h"

#include <functional>
#include <map>

#include "editors/PageTopics.h"
#include "editors/TFInfo.h"
#include "editors/TFMemo.h"
#include "editors/TopicIndex.h"
#include "editors/internal/TFVL.h"
#include "editors/internal/TFVLGlb.h"
#include "editors/internal/TFVLMSN.h"
#include "editors/internal/TFVLMaskaArs.h"
#include "editors/internal/TFVLOpravneni.h"
#include "editors/internal/TFVLP16kHz.h"
#include "editors/internal/TFVLPBlok.h"
#include "editors/internal/TFVLSkupiny.h"
#include "editors/internal/TFVLSl0.h"
#include "editors/internal/TFVLSl2.h"
#include "editors/internal/TFVLSl4.h"
#include "editors/internal/TFVLSl7.h"
#include "editors/internal/TFVLSlAll.h"
#include "editors/internal/TFVLSmiSv.h"
#include "editors/internal/TFVLSvazky.h"
#include "editors/internal/TFVLSw.h"
#include "editors/system/TFGLSuperVisor.h"

namespace zelvo {

namespace {

using TFactory = std::function<std::unique_ptr<TDForm>(const TPageContext&)>;

// The factory for a page class whose constructor takes owner, data and texts; it dereferences Data
// and Texts, so the context must carry both.
template <class TPage> TFactory Page() {
    return [](const TPageContext& c) { return std::make_unique<TPage>(c.Owner, *c.Data, *c.Texts); };
}

// The variant is captured by value, so each of the two password factories keeps its own.
TFactory PasswordPage(TFGLSuperVisor::TVariant variant) {
    return [variant](const TPageContext& c) {
        return std::make_unique<TFGLSuperVisor>(c.Owner, *c.Data, *c.Texts, variant);
    };
}

// One line per page.
const std::map<int, TFactory>& Catalogue() {
    // A function-local static is built once, on the first call, and shared by every later call. A
    // topic listed twice would keep only its first line, because map construction from a list does
    // not overwrite.
    static const std::map<int, TFactory> catalogue = {
        {Topic::GroupDescription,
         [](const TPageContext& c) { return std::make_unique<TFMemo>(c.Owner, *c.Data, *c.Texts, c.DescriptionText); }},
        {Topic::Information, Page<TFInfo>()},
        {Topic::InternalLines, Page<TFVL>()},
        {Topic::InternalLineClasses, Page<TFVLOpravneni>()},
        {Topic::InternalLineMasks, Page<TFVLMaskaArs>()},
        {Topic::InternalLineGroups, Page<TFVLSkupiny>()},
        {Topic::InternalLineCredits, Page<TFVLP16kHz>()},
        {Topic::InternalLinePublicBundles, Page<TFVLSvazky>()},
        {Topic::InternalLineMsn, Page<TFVLMSN>()},
        {Topic::InternalLineGlobals, Page<TFVLGlb>()},
        {Topic::InternalLineBlocking, Page<TFVLPBlok>()},
        {Topic::InternalLineSwitches, Page<TFVLSw>()},
        {Topic::InternalLineBundles, Page<TFVLSmiSv>()},
        {Topic::SupervisorPassword, PasswordPage(TFGLSuperVisor::TVariant::Supervisor)},
        {Topic::ServicesA, Page<TFVLSl0>()},
        {Topic::ServicesB, Page<TFVLSl2>()},
        {Topic::ServicesC, Page<TFVLSl4>()},
        {Topic::ServiceActivation, Page<TFVLSl7>()},
        {Topic::InternalLineServicesAll, Page<TFVLSlAll>()},
        {Topic::UserPassword, PasswordPage(TFGLSuperVisor::TVariant::User)},
    };
    return catalogue;
}

} // namespace

// The fallback also dereferences Data and Texts, so an unknown topic needs the same complete
// context.
std::unique_ptr<TDForm> CreatePage(int topic, const TPageContext& context) {
    const auto& catalogue = Catalogue();
    const auto found = catalogue.find(topic);
    std::unique_ptr<TDForm> page = found != catalogue.end()
                                       ? found->second(context)
                                       : std::make_unique<TFInfo>(context.Owner, *context.Data, *context.Texts);
    // The help has a page per topic; a page that names no help topic of its own (as a group's
    // description does) is explained by its topic's help page.
    if (page->HelpContext() == 0)
        page->SetHelpContext(topic);
    return page;
}

// std::map iterates in key order, so the topics come out in ascending number.
std::vector<int> TopicsWithPages() {
    std::vector<int> topics;
    for (const auto& [topic, factory] : Catalogue())
        topics.push_back(topic);
    return topics;
}

} // namespace zelvo
