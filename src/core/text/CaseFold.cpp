#include "text/CaseFold.h"

#include "text/Utf8.h"

namespace zelvo {

char32_t FoldCase(char32_t c) {
    if (c >= U'A' && c <= U'Z')
        return c + 0x20;
    if (c < 0xC0)
        return c;
    // Latin-1: À..Þ except the multiplication sign.
    if (c <= 0xDE)
        return c == 0xD7 ? c : c + 0x20;
    if (c < 0x100)
        return c;
    // Latin Extended-A pairs upper and lower case letters, upper first, except in the two
    // runs that start on an odd code point. U+0130/U+0131 (dotted and dotless i) fold
    // differently in every locale and are left alone.
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return (c % 2 == 0) ? c + 1 : c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c % 2 == 1) ? c + 1 : c;
    if (c == 0x178)
        return 0xFF;
    return c;
}

std::string FoldCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        if (const auto codePoint = DecodeUtf8(text, pos))
            AppendUtf8(out, FoldCase(*codePoint));
        else
            out.append(text.substr(start, pos - start));
    }
    return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const auto ai = static_cast<unsigned char>(a[i]);
        const auto bj = static_cast<unsigned char>(b[j]);
        if (ai < 0x80 && bj < 0x80) {
            if (FoldCase(char32_t{ai}) != FoldCase(char32_t{bj}))
                return false;
            ++i;
            ++j;
            continue;
        }
        const std::size_t startA = i;
        const std::size_t startB = j;
        const auto ca = DecodeUtf8(a, i);
        const auto cb = DecodeUtf8(b, j);
        if (ca && cb) {
            if (FoldCase(*ca) != FoldCase(*cb))
                return false;
        } else if (ca || cb || a.substr(startA, i - startA) != b.substr(startB, j - startB)) {
            return false;
        }
    }
    return i == a.size() && j == b.size();
}

} // namespace zelvo
