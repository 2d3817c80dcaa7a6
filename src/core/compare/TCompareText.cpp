#include "compare/TCompareText.h"

#include "text/TNLS.h"
#include "text/TextArgs.h"

namespace zelvo {

std::string CompareTextShown(const TCompareText& text, const TNLS& texts) {
    if (text.Key.Id == 0)
        return text.Literal;
    std::string shown =
        text.Key.Section == TNlsSection::Common ? texts.CommonText(text.Key.Id) : texts.GetText(text.Key.Id);
    // A text the language file lacks (a module type without a name) falls back to the value.
    if (shown.empty())
        return text.Literal;
    const auto& args = text.Args;
    if (args.size() == 1)
        return WithArgs(std::move(shown), {args[0]});
    if (args.size() >= 2)
        return WithArgs(std::move(shown), {args[0], args[1]});
    return shown;
}

} // namespace zelvo
