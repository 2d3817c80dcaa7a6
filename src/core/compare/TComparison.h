// The work of one comparison of two images: the matched lines, the rows made so far, and the
// ways of comparing a record, a reference and a line's columns. Each part of the images is
// compared by its own file; CompareImages runs them in the order the rows are shown.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "compare/FieldNames.h"
#include "compare/LineMatch.h"
#include "compare/TCompareRow.h"
#include "config/Bytes.h"

namespace zelvo {

class TData;

class TComparison {
public:
    TComparison(const TData& a, const TData& b);

    void CompareHeader();
    void CompareSlots();
    void CompareInternalLines();
    void CompareSystemPhonesLeft();
    void CompareOtherLineKinds();
    void CompareVirtualLines();
    void CompareDepartmentOrder();
    void CompareRinging();
    void CompareOtherTables();

    TCompareRows Rows;

private:
    // Side 0 is A, side 1 is B.
    struct TSide {
        const TData* Image;
        std::vector<std::string> LineNumbers;
        std::vector<std::string> VirtualNumbers;
        std::vector<int> PhoneOfLine; // the system telephone record of each line, -1 none
        std::vector<bool> PhoneDone;  // compared under its line
    };

    // Where the rows being made belong.
    struct TPlace {
        TTableId Table;
        TCompareText Record;
        int RecordA = -1;
        int RecordB = -1;
    };

    // A byte as it is compared: a line by its match, anything else by its value.
    enum class TRefKind : std::uint8_t { Value, Line, VirtualPort };
    struct TRef {
        TRefKind Kind;
        int Id;
        bool operator==(const TRef&) const = default;
    };

    void Add(const TPlace& place, int editorTopic, TCompareText field, TCompareText a, TCompareText b);
    void CompareRecord(const TPlace& place, ConstBytes a, ConstBytes b);
    void CompareNamedField(const TPlace& place, const TNamedField& named, std::size_t offset, ConstBytes a,
                           ConstBytes b, int layoutTopic);
    void CompareReference(const TPlace& place, std::size_t offset, bool portCode, ConstBytes a, ConstBytes b,
                          int layoutTopic);
    void CompareLinePair(const TLineMatch::TPair& pair);
    void CompareLineColumns(const TLineMatch::TPair& pair, const TCompareText& label);
    void ComparePositional(const std::vector<TTableId>& tables, std::size_t countA, std::size_t countB,
                           std::size_t nameOffset);
    void AddOnlyIn(const TPlace& place, int side, int editorTopic, std::string shown);

    TRef LineRef(int side, std::uint8_t value) const;
    TRef PortRef(int side, std::uint8_t value) const;
    TRef RingingRef(int side, std::uint8_t kind, std::uint8_t value) const;
    TCompareText RefShown(int side, std::uint8_t value, const TRef& ref) const;
    std::string LineLabelOf(int side, int line) const;
    std::string VirtualLabelOf(int side, int port) const;
    TCompareText PairLabel(const TLineMatch::TPair& pair) const;
    TCompareText FieldName(const TPlace& place, std::size_t offset, const TNamedField* named) const;

    const TData& ImageOf(int side) const { return *Sides[static_cast<std::size_t>(side)].Image; }
    // Whether both images hold the table and an exchange of each one's software keeps it.
    bool BothCarry(TTableId table) const;

    std::array<TSide, 2> Sides;
    TLineMatch Lines;
    TLineMatch VirtualPorts;
};

} // namespace zelvo
