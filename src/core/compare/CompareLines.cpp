// The internal lines, each under its own key: its records, its system telephone, the
// departments it belongs to and its columns in the records of the other line kinds.
#include <algorithm>

#include "compare/CompareTexts.h"
#include "compare/TComparison.h"
#include "config/TData.h"
#include "editors/PageTopics.h"
#include "editors/internal/LineLabel.h"

namespace zelvo {

namespace {

// Departments 0 to 7 are examined and shown to the user numbered 1 to 8.
constexpr std::size_t DepartmentCount = 8;
constexpr std::size_t LineSetBytes = 7; // a 56-bit set of internal lines
// An ISDN access record holds eight line sets, one per MSN, packed one after another from byte 1.
constexpr std::size_t MsnCount = 8;

// Scans the department's list of line numbers up to the first NoLine, which ends the list, so a
// line written after it does not count; a full list without the line gives false.
bool InDepartment(const TData& image, std::size_t department, int line) {
    for (const std::uint8_t entry : image.Record(TTableId::Departments, department)) {
        if (entry == NoLine)
            return false;
        if (entry == line)
            return true;
    }
    return false;
}

// Asks TestBit for the line's bit within the seven bytes that start at setAt; setAt plus seven
// must stay inside the record.
bool InSet(ConstBytes record, std::size_t setAt, int line) {
    return TestBit(record.subspan(setAt, LineSetBytes), static_cast<std::size_t>(line));
}

TCompareText YesNo(bool on) {
    return TCompareText::Text(on ? CompareText::Yes : CompareText::No);
}

std::string Number(std::size_t value) {
    return std::to_string(value);
}

} // namespace

// Visits the pairs of Lines in the order PairsInOrder builds from both images' line orders, so
// each line's rows come out under one key even when its index differs between the images.
void TComparison::CompareInternalLines() {
    for (const int pair : PairsInOrder(Lines, ImageOf(0).InternalLineOrder, ImageOf(1).InternalLineOrder))
        CompareLinePair(Lines.Pairs[static_cast<std::size_t>(pair)]);
}

void TComparison::CompareLinePair(const TLineMatch::TPair& pair) {
    const TCompareText label = PairLabel(pair);
    // A line that exists in one image only gives one row, named from the image that has it;
    // nothing else about that line is compared.
    if (pair.A < 0 || pair.B < 0) {
        const int side = pair.A >= 0 ? 0 : 1;
        const int line = pair.A >= 0 ? pair.A : pair.B;
        AddOnlyIn({TTableId::InternalLines, label, pair.A, pair.B}, side, Topic::InternalLines,
                  LineName(ImageOf(side), static_cast<std::uint8_t>(line)));
        return;
    }
    const auto a = static_cast<std::size_t>(pair.A);
    const auto b = static_cast<std::size_t>(pair.B);
    // Each per-line table is read at each side's own index; a table that one image does not carry
    // is skipped.
    for (const TTableId table : {TTableId::InternalLineNumbers, TTableId::InternalLineDdi, TTableId::InternalLines,
                                 TTableId::InternalLineServices}) {
        if (!BothCarry(table))
            continue;
        CompareRecord({table, label, pair.A, pair.B}, ImageOf(0).Record(table, a), ImageOf(1).Record(table, b));
    }
    // A negative value means the line has no system phone. Marking both phones done stops
    // CompareSystemPhonesLeft from comparing them a second time by position, so that pass must run
    // after this one.
    const int phoneA = Sides[0].PhoneOfLine[a];
    const int phoneB = Sides[1].PhoneOfLine[b];
    if (phoneA >= 0 && phoneB >= 0 && BothCarry(TTableId::SystemPhones)) {
        Sides[0].PhoneDone[static_cast<std::size_t>(phoneA)] = true;
        Sides[1].PhoneDone[static_cast<std::size_t>(phoneB)] = true;
        CompareRecord({TTableId::SystemPhones, label, phoneA, phoneB},
                      ImageOf(0).Record(TTableId::SystemPhones, static_cast<std::size_t>(phoneA)),
                      ImageOf(1).Record(TTableId::SystemPhones, static_cast<std::size_t>(phoneB)));
    }
    // Only membership is compared here. For example, a line listed in department index 2 in A but
    // not in B gives the row "department 3: yes / no". The order of members is left to
    // CompareDepartmentOrder.
    for (std::size_t d = 0; d < DepartmentCount && BothCarry(TTableId::Departments); ++d) {
        const bool inA = InDepartment(ImageOf(0), d, pair.A);
        const bool inB = InDepartment(ImageOf(1), d, pair.B);
        if (inA != inB)
            Add({TTableId::Departments, label, pair.A, pair.B}, -1,
                TCompareText::Text(CompareText::DepartmentN, Number(d + 1)), YesNo(inA), YesNo(inB));
    }
    CompareLineColumns(pair, label);
}

// Other line kinds keep per-internal-line columns inside their own records: one access bit per
// line set and, for the kinds with a CounterAt, a 16-bit unit counter at CounterAt + 2 × line.
// Only the first min(count A, count B) records of each kind are read.
void TComparison::CompareLineColumns(const TLineMatch::TPair& pair, const TCompareText& label) {
    const TData& imageA = ImageOf(0);
    const TData& imageB = ImageOf(1);
    // One access set (at byte 1) per line of a kind, and in some kinds a 16-bit counter per line.
    struct TColumns {
        TTableId Table;
        std::size_t Lines;
        std::size_t Sets;
        std::size_t CounterAt; // 0: none
    };
    const TColumns kinds[] = {
        {TTableId::ExternalLineAccess, std::min(imageA.ExternalLineCount(), imageB.ExternalLineCount()), 1, 10},
        {TTableId::EmLineExtras, std::min(imageA.EmLineCount(), imageB.EmLineCount()), 1, 0},
        {TTableId::GsmLineExtras, std::min(imageA.GsmLineCount(), imageB.GsmLineCount()), 1, 0},
        {TTableId::IsdnLineAccess, std::min(imageA.IsdnLineCount(), imageB.IsdnLineCount()), MsnCount, 59},
    };
    for (const TColumns& kind : kinds) {
        if (!BothCarry(kind.Table))
            continue;
        const TPlace place{kind.Table, label, pair.A, pair.B};
        for (std::size_t other = 0; other < kind.Lines; ++other) {
            const ConstBytes recordA = imageA.Record(kind.Table, other);
            const ConstBytes recordB = imageB.Record(kind.Table, other);
            for (std::size_t set = 0; set < kind.Sets; ++set) {
                // Bits are looked up by each side's own line index, so a line that was renumbered
                // between the images is still compared with itself.
                const bool inA = InSet(recordA, 1 + LineSetBytes * set, pair.A);
                const bool inB = InSet(recordB, 1 + LineSetBytes * set, pair.B);
                if (inA == inB)
                    continue;
                Add(place, -1,
                    kind.Sets == 1 ? TCompareText::Text(CompareText::LineAccess, Number(other + 1))
                                   : TCompareText::Text(CompareText::LineMsnAccess, Number(other + 1), Number(set + 1)),
                    YesNo(inA), YesNo(inB));
            }
            if (kind.CounterAt == 0)
                continue;
            const std::uint16_t unitsA = GetBe16(recordA, kind.CounterAt + 2 * static_cast<std::size_t>(pair.A));
            const std::uint16_t unitsB = GetBe16(recordB, kind.CounterAt + 2 * static_cast<std::size_t>(pair.B));
            if (unitsA != unitsB)
                Add(place, -1, TCompareText::Text(CompareText::LineUnits, Number(other + 1)),
                    TCompareText::Plain(Number(unitsA)), TCompareText::Plain(Number(unitsB)));
        }
    }
}

// Phones that no matched line claimed are paired by index. When the index is past one image's
// count, or the phone was already claimed on that side, the other phone is reported as present in
// its image only.
void TComparison::CompareSystemPhonesLeft() {
    // Telephones no matched line took along: by position.
    const std::size_t countA = ImageOf(0).SystemPhoneCount();
    const std::size_t countB = ImageOf(1).SystemPhoneCount();
    for (std::size_t p = 0; p < std::max(countA, countB); ++p) {
        const bool leftA = p < countA && !Sides[0].PhoneDone[p];
        const bool leftB = p < countB && !Sides[1].PhoneDone[p];
        const TPlace place{TTableId::SystemPhones, TCompareText::Plain(Number(p + 1)), leftA ? static_cast<int>(p) : -1,
                           leftB ? static_cast<int>(p) : -1};
        if (leftA && leftB)
            CompareRecord(place, ImageOf(0).Record(TTableId::SystemPhones, p),
                          ImageOf(1).Record(TTableId::SystemPhones, p));
        else if (leftA || leftB)
            AddOnlyIn(place, leftA ? 0 : 1, -1, {});
    }
}

} // namespace zelvo
