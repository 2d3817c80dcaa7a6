// Which page class shows which topic. A topic without a page of its own shows the
// information page. Pages join the configuration window by a line in PageCatalogue.cpp.
#pragma once

#include <array>
#include <memory>
#include <vector>

class QWidget;

namespace zelvo {

class TData;
class TDForm;
class TNLS;

struct TPageContext {
    QWidget* Owner = nullptr;
    TData* Data = nullptr;
    TNLS* Texts = nullptr;
    std::array<int, 3> Jump{}; // parameters handed over by JumpToTopic
    int DescriptionText = 0;   // for the description page of a tree group
};

// The page of a topic; its help context is the topic unless the page names one of its own.
std::unique_ptr<TDForm> CreatePage(int topic, const TPageContext& context);

// Topics that have a page class of their own (for the page battery test).
std::vector<int> TopicsWithPages();

} // namespace zelvo
