// One cell of a comparison row as the core hands it out: a text of the language file (with
// values for its numbered places) or a literal (a line's number, a value), so the window and
// the command line show the same row in the user's language.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "text/TTextKey.h"

namespace zelvo {

class TNLS;

struct TCompareText {
    TTextKey Key{};                // Key.Id 0: the literal stands alone
    std::vector<std::string> Args; // the values of the text's places %1, %2
    std::string Literal;

    static TCompareText Plain(std::string literal) { return {{}, {}, std::move(literal)}; }
    static TCompareText Text(int id) { return {{TNlsSection::Texty, id}, {}, {}}; }
    static TCompareText Text(int id, std::string first) { return {{TNlsSection::Texty, id}, {std::move(first)}, {}}; }
    static TCompareText Text(int id, std::string first, std::string second) {
        return {{TNlsSection::Texty, id}, {std::move(first), std::move(second)}, {}};
    }

    bool operator==(const TCompareText&) const = default;
};

// The cell as shown, UTF-8.
std::string CompareTextShown(const TCompareText& text, const TNLS& texts);

} // namespace zelvo
