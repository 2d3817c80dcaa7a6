// The other line kinds by their position in their kind, and the virtual lines by number.
#include <algorithm>

#include "compare/TComparison.h"
#include "config/TData.h"
#include "text/Cp1250.h"

namespace zelvo {

// The first table in each list holds the lines. The last argument is where a line's 14-byte name
// starts in that record: byte 1 for most kinds and byte 169 for ISDN lines.
void TComparison::CompareOtherLineKinds() {
    const TData& a = ImageOf(0);
    const TData& b = ImageOf(1);
    ComparePositional({TTableId::ExternalLines, TTableId::ExternalLineAccess}, a.ExternalLineCount(),
                      b.ExternalLineCount(), 1);
    ComparePositional({TTableId::EmLines, TTableId::EmLineExtras}, a.EmLineCount(), b.EmLineCount(), 1);
    ComparePositional({TTableId::GsmLines, TTableId::GsmLineExtras, TTableId::GsmModules}, a.GsmLineCount(),
                      b.GsmLineCount(), 1);
    ComparePositional({TTableId::IsdnLines, TTableId::IsdnLineAccess}, a.IsdnLineCount(), b.IsdnLineCount(), 169);
}

// Runs up to the larger count. A position that only one image has gives one row carrying the
// line's name, read from that image and decoded from code page 1250. At positions both images
// have, each listed table both carry is compared record by record at the same index.
void TComparison::ComparePositional(const std::vector<TTableId>& tables, std::size_t countA, std::size_t countB,
                                    std::size_t nameOffset) {
    const TTableId lines = tables.front();
    for (std::size_t i = 0; i < std::max(countA, countB); ++i) {
        const TCompareText record = TCompareText::Plain(std::to_string(i + 1));
        const int index = static_cast<int>(i);
        if (i >= countA || i >= countB) {
            const int side = i < countA ? 0 : 1;
            const ConstBytes name = ImageOf(side).Record(lines, i).subspan(nameOffset, 14);
            AddOnlyIn({lines, record, side == 0 ? index : -1, side == 1 ? index : -1}, side, -1,
                      Cp1250ToUtf8(ReadName(name)));
            continue;
        }
        for (const TTableId table : tables)
            if (BothCarry(table))
                CompareRecord({table, record, index, index}, ImageOf(0).Record(table, i), ImageOf(1).Record(table, i));
    }
}

// Virtual lines are matched through VirtualPorts pairs, like the internal lines; the label is
// taken from side A whenever A has the line, otherwise from B.
void TComparison::CompareVirtualLines() {
    const auto compare = [&](const TLineMatch::TPair& pair) {
        const int side = pair.A >= 0 ? 0 : 1;
        const TCompareText label = TCompareText::Plain(VirtualLabelOf(side, side == 0 ? pair.A : pair.B));
        if (pair.A < 0 || pair.B < 0) {
            // A virtual line present on one side only shows its label as its name.
            AddOnlyIn({TTableId::VirtualLines, label, pair.A, pair.B}, side, -1, label.Literal);
            return;
        }
        for (const TTableId table : {TTableId::VirtualPortNumbers, TTableId::VirtualLines})
            if (BothCarry(table))
                CompareRecord({table, label, pair.A, pair.B},
                              ImageOf(0).Record(table, static_cast<std::size_t>(pair.A)),
                              ImageOf(1).Record(table, static_cast<std::size_t>(pair.B)));
    };
    for (const int pair : PairsInOrder(VirtualPorts, ImageOf(0).VirtualPortOrder, ImageOf(1).VirtualPortOrder))
        compare(VirtualPorts.Pairs[static_cast<std::size_t>(pair)]);
}

} // namespace zelvo
