// Module operations: records and every reference follow their lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "config/TData.h"
#include "config/TField.h"
#include "config/fields/InternalLineFields.h"
#include "config/modules/ModuleOperations.h"
#include "engine/AdoptExchangeHardware.h"
#include "engine/TTransferEngine.h"

namespace zelvo::modules {
namespace {

// Module type codes, passed to InsertModule and SwapLines and compared with slot and port bytes
// below.
constexpr std::uint8_t Internal = 0x00, Phones = 0x10, External = 0x20, Em = 0x30, Gsm = 0x40, Isdn = 0x50;

// A new image with modules inserted slot by slot.
struct TImage {
    // Inserts the modules in list order. A refused insert is reported through EXPECT, and the
    // image is still built.
    explicit TImage(std::initializer_list<std::pair<std::size_t, std::uint8_t>> modules) {
        for (const auto& [slot, type] : modules)
            EXPECT_TRUE(InsertModule(Data, slot, type));
    }
    Bytes Department(std::size_t d) { return Data.Record(TTableId::Departments, d); }
    Bytes Line(std::size_t n) { return Data.Record(TTableId::InternalLines, n); }
    Bytes Services(std::size_t n) { return Data.Record(TTableId::InternalLineServices, n); }
    Bytes Phone(std::size_t p) { return Data.Record(TTableId::SystemPhones, p); }
    std::uint16_t Counter(std::size_t external, std::size_t line) {
        return GetBe16(Data.Record(TTableId::ExternalLineAccess, external), 10 + 2 * line);
    }
    // An internal line's name lives in bytes 2 to 15 of its record.
    void SetName(std::size_t n, const std::string& name) { WriteName(Line(n).subspan(2, 14), name); }
    std::string Name(std::size_t n) { return ReadName(Line(n).subspan(2, 14)); }
    TData Data{TImageVariant::Full};
};

TEST(ModuleOperations, InsertingModulesCountsLinesAndNumbersOnlyTheFirst) {
    TImage image({{0, Internal}, {1, Phones}, {2, External}, {3, Isdn}});
    const auto header = image.Data.Table(TTableId::CapacityHeader);
    EXPECT_EQ(header[2], 4); // internal lines, the telephones' included
    EXPECT_EQ(header[3], 2);
    EXPECT_EQ(header[4], 2);
    EXPECT_EQ(header[6], 2);
    // Lines 0 and 1 got the first numbers; the telephones' lines are new lines without numbers.
    EXPECT_EQ(ReadText(image.Data, {InternalLineNumber::Number, 0}), "11");
    EXPECT_EQ(ReadText(image.Data, {InternalLineNumber::Number, 1}), "12");
    EXPECT_EQ(ReadText(image.Data, {InternalLineNumber::Number, 2}), "");
    // Slots were renumbered and the ports derived.
    EXPECT_EQ(image.Data.Record(TTableId::HardwareSlots, 1)[0], 2);
    EXPECT_EQ(image.Data.Record(TTableId::InternalLinePorts, 3)[2], Phones);
    // Slot 0 already holds a module, so a second insert there must fail.
    EXPECT_FALSE(InsertModule(image.Data, 0, Internal)) << "a taken slot";
}

// Three GSM modules give six GSM lines. A fourth is refused and must leave the slot table byte for
// byte as it was.
TEST(ModuleOperations, ACapacityNeverOverflows) {
    TImage image({});
    for (std::size_t slot = 0; slot < 3; ++slot)
        EXPECT_TRUE(InsertModule(image.Data, slot, Gsm));
    const std::vector<std::uint8_t> before(image.Data.Table(TTableId::HardwareSlots).begin(),
                                           image.Data.Table(TTableId::HardwareSlots).end());
    EXPECT_FALSE(InsertModule(image.Data, 3, Gsm)); // six GSM lines at most
    EXPECT_TRUE(std::ranges::equal(image.Data.Table(TTableId::HardwareSlots), before));
    EXPECT_EQ(image.Data.GsmLineCount(), 6u);
}

// The cases a technician meets when changing modules, each with what must follow the lines.
TEST(ModuleOperations, ReferencesFollowTheirLines) {
    {
        // External-line references are 0x80 plus the line's index. A two-line module inserted in
        // front shifts each by two, 0x80 to 0x82 and 0x81 to 0x83, in bundles, telephone and line
        // records alike. The new first external line gets the default name.
        SCOPED_TRACE("an external-line module inserted before the existing one");
        TImage image({{0, Internal}, {1, Phones}, {5, External}});
        image.Data.Table(TTableId::Bundles)[0] = 0x80;
        image.Data.Table(TTableId::Bundles)[1] = 0x81;
        image.Phone(0)[64] = 0x81;
        image.Line(0)[41] = 0x80;
        ASSERT_TRUE(InsertModule(image.Data, 4, External));
        EXPECT_EQ(image.Data.Table(TTableId::Bundles)[0], 0x82);
        EXPECT_EQ(image.Data.Table(TTableId::Bundles)[1], 0x83);
        EXPECT_EQ(image.Phone(0)[64], 0x83);
        EXPECT_EQ(image.Line(0)[41], 0x82);
        EXPECT_EQ(ReadName(image.Data.Record(TTableId::ExternalLines, 0).subspan(1, 14)), "Vnejsi linka");
    }
    {
        SCOPED_TRACE("an internal-line module moved to a later slot");
        TImage image({{0, Internal}, {1, Internal}, {2, Internal}, {3, External}});
        for (std::size_t n = 0; n < 6; ++n)
            image.SetName(n, "L" + std::to_string(n));
        std::ranges::copy(std::vector<std::uint8_t>{0, 1, 2, 3, 4, 5, 0xFF}, image.Department(1).begin());
        image.Services(4)[4] = 1;   // forwarding of line 4 to line 1
        image.Services(0)[5] = 224; // a party code, not a line
        image.Data.Table(TTableId::RingingTables)[0] = 2;
        image.Data.Table(TTableId::RingingTables)[1] = 0;
        image.Data.Table(TTableId::RingingTables)[2] = 7;
        image.Data.Table(TTableId::RingingTables)[3] = 252; // virtual port 196
        image.Data.Table(TTableId::Bundles)[0] = 0x80;
        SetBe16(image.Data.Record(TTableId::ExternalLineAccess, 1), 10 + 2 * 1, 0x1234);
        ASSERT_TRUE(MoveModule(image.Data, 0, 5));
        // Lines 0 and 1 now stand behind the others: the old 2..5 are 0..3, the old 0, 1 are 4, 5.
        EXPECT_EQ(image.Name(4), "L0");
        EXPECT_EQ(image.Name(0), "L2");
        EXPECT_TRUE(
            std::ranges::equal(image.Department(1).first(7), std::vector<std::uint8_t>{4, 5, 0, 1, 2, 3, 0xFF}));
        EXPECT_EQ(image.Services(2)[4], 5); // the old line 4, forwarding to the old line 1
        EXPECT_EQ(image.Services(4)[5], 224);
        EXPECT_EQ(image.Data.Table(TTableId::RingingTables)[1], 4);
        EXPECT_EQ(image.Data.Table(TTableId::RingingTables)[3], 252);
        EXPECT_EQ(image.Data.Table(TTableId::Bundles)[0], 0x80) << "external lines did not move";
        EXPECT_EQ(image.Counter(1, 5), 0x1234);
        EXPECT_EQ(image.Counter(1, 1), 0);
    }
    {
        SCOPED_TRACE("a removed module named in a department");
        TImage image({{0, Internal}, {1, Internal}, {2, Internal}});
        std::ranges::copy(std::vector<std::uint8_t>{0, 2, 3, 4, 0xFF}, image.Department(0).begin());
        ASSERT_TRUE(RemoveModule(image.Data, 1));
        EXPECT_TRUE(std::ranges::equal(image.Department(0).first(4), std::vector<std::uint8_t>{0, 2, 0xFF, 0xFF}));
        EXPECT_EQ(image.Data.InternalLineCount(), 4u);
        EXPECT_NE(image.Data.Record(TTableId::HardwareSlots, 1)[0] & 0x80, 0) << "slot marked empty";
        EXPECT_EQ(image.Data.Record(TTableId::HardwareSlots, 1)[1], Internal) << "its type stays";
    }
    {
        SCOPED_TRACE("the first of two internal-line modules moved behind the second");
        TImage image({{0, Internal}, {1, Internal}});
        image.Services(0)[4] = 1;
        image.Services(3)[4] = 2;
        ASSERT_TRUE(MoveModule(image.Data, 0, 2));
        EXPECT_EQ(image.Services(2)[4], 3);
        EXPECT_EQ(image.Services(1)[4], 0);
    }
    {
        SCOPED_TRACE("one of two modules removed");
        TImage image({{0, Internal}, {1, Internal}});
        std::ranges::copy(std::vector<std::uint8_t>{0, 1, 2, 3}, image.Department(0).begin());
        ASSERT_TRUE(RemoveModule(image.Data, 0));
        EXPECT_TRUE(std::ranges::equal(image.Department(0).first(3), std::vector<std::uint8_t>{0, 1, 0xFF}));
    }
    {
        SCOPED_TRACE("port codes of internal lines from 16 and external lines from 16");
        TImage image({});
        for (std::size_t slot = 0; slot < 10; ++slot)
            ASSERT_TRUE(InsertModule(image.Data, slot, Internal));
        for (std::size_t slot = 10; slot < 19; ++slot)
            ASSERT_TRUE(InsertModule(image.Data, slot, External));
        image.Phone(0)[64] = 18;  // internal line 18
        image.Line(0)[41] = 0x91; // external line 17
        image.Data.Table(TTableId::Bundles)[0] = 0x90;
        ASSERT_TRUE(MoveModule(image.Data, 0, 20));  // internal lines 0, 1 to the end
        ASSERT_TRUE(MoveModule(image.Data, 10, 21)); // external lines 0, 1 to the end
        EXPECT_EQ(image.Phone(0)[64], 16);
        EXPECT_EQ(image.Line(18)[41], 0x8F);
        EXPECT_EQ(image.Data.Table(TTableId::Bundles)[0], 0x8E);
    }
}

// The exchange holds the same modules in other slots, and more E&M lines: the internal lines
// follow their modules, the added lines are new.
TEST(ModuleOperations, AdoptingTheExchangesHardware) {
    TImage image({{0, Internal}, {1, Phones}, {2, Em}});
    TImage exchange({{0, Phones}, {1, Internal}, {2, Em}, {3, Em}});
    image.SetName(0, "plain");
    image.SetName(2, "phone");
    image.Services(0)[4] = 2;
    // The exchange's capacity header and slot table go into the identity and exchange-slot tables,
    // the tables AdoptExchangeHardware reads.
    std::ranges::copy(exchange.Data.Table(TTableId::CapacityHeader),
                      image.Data.Table(TTableId::ExchangeIdentity).begin());
    std::ranges::copy(exchange.Data.Table(TTableId::HardwareSlots),
                      image.Data.Table(TTableId::ExchangeHardwareSlots).begin());
    AdoptExchangeHardware(image.Data);
    EXPECT_EQ(image.Name(0), "phone");
    EXPECT_EQ(image.Name(2), "plain");
    EXPECT_EQ(image.Services(2)[4], 0);
    EXPECT_EQ(image.Data.EmLineCount(), 4u);
    EXPECT_EQ(ReadName(image.Data.Record(TTableId::EmLines, 3).subspan(1, 14)), "E&M linka");
    EXPECT_TRUE(
        std::ranges::equal(image.Data.Table(TTableId::HardwareSlots), exchange.Data.Table(TTableId::HardwareSlots)));
    EXPECT_TRUE(image.Data.Engine().ImageChanged);
}

// An image whose slot table says nothing (an older file) keeps its lines in order when it
// takes the exchange's modules.
TEST(ModuleOperations, AdoptingIntoAnImageWithoutSlotsKeepsTheLines) {
    // This image has no modules in its slot table, only line counts in its capacity header. Taking
    // the exchange's three modules must leave all six named lines where they were.
    TImage exchange({{0, Phones}, {1, Internal}, {2, Internal}});
    TImage image({});
    image.Data.Table(TTableId::CapacityHeader)[2] = 6;
    image.Data.Table(TTableId::CapacityHeader)[3] = 2;
    for (std::size_t n = 0; n < 6; ++n)
        image.SetName(n, "L" + std::to_string(n));
    std::ranges::copy(exchange.Data.Table(TTableId::CapacityHeader),
                      image.Data.Table(TTableId::ExchangeIdentity).begin());
    std::ranges::copy(exchange.Data.Table(TTableId::HardwareSlots),
                      image.Data.Table(TTableId::ExchangeHardwareSlots).begin());
    AdoptExchangeHardware(image.Data);
    for (std::size_t n = 0; n < 6; ++n)
        EXPECT_EQ(image.Name(n), "L" + std::to_string(n));
}

// More references than the old clipboard list held: every one still follows its line.
TEST(ModuleOperations, ManyReferencesAllFollow) {
    TImage image({{0, Internal}, {1, Phones}, {2, Internal}});
    for (std::size_t p = 2; p < 30; p += 2)
        ASSERT_TRUE(InsertModule(image.Data, 3 + p / 2, Phones));
    ASSERT_EQ(image.Data.SystemPhoneCount(), 30u);
    auto ringing = image.Data.Table(TTableId::RingingTables);
    for (std::size_t e = 0; e < 500; ++e) {
        ringing[2 * e] = 2;
        ringing[2 * e + 1] = e % 2;
    }
    for (std::size_t p = 0; p < 30; ++p)
        for (std::size_t k = 64; k < 120; ++k)
            image.Phone(p)[k] = k % 2;
    ASSERT_TRUE(MoveModule(image.Data, 0, 30)); // lines 0 and 1 go last
    const std::size_t last = image.Data.InternalLineCount() - 2;
    for (std::size_t e = 0; e < 500; ++e)
        ASSERT_EQ(ringing[2 * e + 1], last + e % 2) << e;
    for (std::size_t p = 0; p < 30; ++p)
        for (std::size_t k = 64; k < 120; ++k)
            ASSERT_EQ(image.Phone(p)[k], last + k % 2) << p << " " << k;
}

// Random sequences of all five operations on a full image. Every internal line carries a tag
// in its name, every telephone one in a byte nothing reads; each reference is kept as the tag
// it names, and must name the same tagged line afterwards (or nothing, when it was removed).
class TTaggedImage {
public:
    // One generator drives both the references and the test's choices, so each seed replays the
    // same sequence.
    explicit TTaggedImage(std::uint32_t seed) : Random(seed) {}

    // A line whose name lacks its tag letter (T for internal, E for external) gets the next tag,
    // and tagged lines keep theirs, so a tag follows its line through every operation. An empty
    // name reads '\0' at index 0 and is tagged.
    void TagNewLines() {
        for (std::size_t n = 0; n < Data.InternalLineCount(); ++n)
            if (NameOf(n)[0] != 'T')
                WriteName(Data.Record(TTableId::InternalLines, n).subspan(2, 14), "T" + std::to_string(NextTag++));
        for (std::size_t e = 0; e < Data.ExternalLineCount(); ++e)
            if (ExternalName(e)[0] != 'E')
                WriteName(Data.Record(TTableId::ExternalLines, e).subspan(1, 14), "E" + std::to_string(NextTag++));
    }
    std::string ExternalName(std::size_t e) const {
        return ReadName(Data.Record(TTableId::ExternalLines, e).subspan(1, 14));
    }
    std::string NameOf(std::size_t n) const { return ReadName(Data.Record(TTableId::InternalLines, n).subspan(2, 14)); }
    // Finds a tag's current index by a linear scan, or -1 once its line is gone.
    int LineWithTag(const std::string& tag) const {
        for (std::size_t n = 0; n < Data.InternalLineCount(); ++n)
            if (NameOf(n) == tag)
                return static_cast<int>(n);
        return -1;
    }
    // A byte that names no current line reads as the empty tag, which matches what ExpectFollowed
    // expects for a reference to a removed line.
    std::string TagOf(std::uint8_t line) const { return line < Data.InternalLineCount() ? NameOf(line) : ""; }

    // Gives every line's forwarding and the first ringing entries to random lines, and each
    // line a counter under every external line.
    void Refer() {
        const std::size_t count = Data.InternalLineCount();
        // With no lines there is nothing to refer to, and count - 1 below would wrap.
        if (count == 0)
            return;
        std::uniform_int_distribution<std::size_t> line(0, count - 1);
        for (std::size_t n = 0; n < count; ++n) {
            Data.Record(TTableId::InternalLineServices, n)[4] = static_cast<std::uint8_t>(line(Random));
            for (std::size_t e = 0; e < Data.ExternalLineCount(); ++e)
                SetBe16(Data.Record(TTableId::ExternalLineAccess, e), 10 + 2 * n, static_cast<std::uint16_t>(Random()));
        }
        // The first 20 ringing entries get type byte 3 and a random line.
        auto ringing = Data.Table(TTableId::RingingTables);
        for (std::size_t e = 0; e < 20; ++e) {
            ringing[2 * e] = 3;
            ringing[2 * e + 1] = static_cast<std::uint8_t>(line(Random));
        }
    }

    // References are recorded by tag, not index, so a snapshot can be compared after lines are
    // renumbered.
    struct TSnapshot {
        std::map<std::string, std::string> Forwarding; // line tag -> tag it forwards to
        std::map<std::string, std::uint16_t> Counters; // external tag + line tag -> counter
        std::vector<std::string> Ringing;
    };
    TSnapshot Take() const {
        TSnapshot s;
        for (std::size_t n = 0; n < Data.InternalLineCount(); ++n) {
            s.Forwarding[NameOf(n)] = TagOf(Data.Record(TTableId::InternalLineServices, n)[4]);
            // External tags begin with E and line tags with T, so a counter key such as E3T12
            // splits only one way.
            for (std::size_t e = 0; e < Data.ExternalLineCount(); ++e)
                s.Counters[ExternalName(e) + NameOf(n)] =
                    GetBe16(Data.Record(TTableId::ExternalLineAccess, e), 10 + 2 * n);
        }
        for (std::size_t e = 0; e < 20; ++e)
            s.Ringing.push_back(TagOf(Data.Table(TTableId::RingingTables)[2 * e + 1]));
        return s;
    }
    // A line still present must forward to the same tag, or to nothing if its target was removed.
    // Counters are compared only for pairs that still exist, and each ringing entry must name its
    // old tag or nothing.
    void ExpectFollowed(const TSnapshot& before) const {
        const TSnapshot after = Take();
        auto stillThere = [&](const std::string& tag) { return LineWithTag(tag) >= 0 ? tag : std::string(); };
        for (const auto& [tag, target] : before.Forwarding) {
            if (LineWithTag(tag) < 0)
                continue;
            EXPECT_EQ(after.Forwarding.at(tag), stillThere(target)) << tag;
        }
        for (const auto& [pair, counter] : before.Counters) {
            if (after.Counters.contains(pair)) {
                EXPECT_EQ(after.Counters.at(pair), counter) << pair;
            }
        }
        for (std::size_t e = 0; e < before.Ringing.size(); ++e)
            EXPECT_EQ(after.Ringing[e], stillThere(before.Ringing[e])) << "ringing entry " << e;
    }

    // Joins every table a module operation can change, so a move followed by its reverse can be
    // checked byte for byte.
    std::vector<std::uint8_t> LineTables() const {
        std::vector<std::uint8_t> bytes;
        for (const TTableId id :
             {TTableId::InternalLines, TTableId::InternalLineServices, TTableId::InternalLineNumbers,
              TTableId::InternalLineDdi, TTableId::SystemPhones, TTableId::ExternalLines, TTableId::ExternalLineAccess,
              TTableId::EmLines, TTableId::GsmLines, TTableId::IsdnLines, TTableId::IsdnLineAccess,
              TTableId::Departments, TTableId::Bundles, TTableId::RingingTables, TTableId::CapacityHeader})
            bytes.insert(bytes.end(), Data.Table(id).begin(), Data.Table(id).end());
        return bytes;
    }

    std::mt19937 Random;
    TData Data{TImageVariant::Full};
    int NextTag = 0;
};

// For six seeds: 14 random inserts, some of which may be refused, then 60 steps. Each step tags
// new lines, draws new references, takes a snapshot and runs one random operation. A successful
// move is checked twice, after the move and after its reverse, and the reverse must restore every
// line table exactly.
TEST(ModuleOperations, RandomSequencesKeepEveryReference) {
    constexpr std::array<std::uint8_t, 6> Types = {Internal, Phones, External, Em, Gsm, Isdn};
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TTaggedImage image(seed);
        std::uniform_int_distribution<std::size_t> slot(0, SlotCount - 1);
        std::uniform_int_distribution<std::size_t> type(0, Types.size() - 1);
        for (std::size_t s = 0; s < 14; ++s)
            InsertModule(image.Data, slot(image.Random), Types[type(image.Random)]);
        for (int step = 0; step < 60; ++step) {
            image.TagNewLines();
            image.Refer();
            const auto before = image.Take();
            const std::size_t a = slot(image.Random);
            const std::size_t b = slot(image.Random);
            // Results of inserts, removals and swaps are ignored: a refused operation must still
            // leave every reference following.
            switch (image.Random() % 5) {
            case 0:
                InsertModule(image.Data, a, Types[type(image.Random)]);
                break;
            case 1:
                RemoveModule(image.Data, a);
                break;
            case 2: {
                const auto lines = image.LineTables();
                if (MoveModule(image.Data, a, b)) {
                    image.ExpectFollowed(before);
                    ASSERT_TRUE(MoveModule(image.Data, b, a));
                    ASSERT_EQ(image.LineTables(), lines) << "a move and its reverse";
                }
                break;
            }
            case 3:
                SwapModules(image.Data, a, b);
                break;
            default:
                // SwapLines gets even internal line indexes from 0 to 14.
                SwapLines(image.Data, Internal, 2 * (a % 8), 2 * (b % 8));
                break;
            }
            image.ExpectFollowed(before);
            // Stops at the first step with a failure, since every later snapshot would start from
            // the failed state.
            if (HasFailure())
                return;
        }
    }
}

} // namespace
} // namespace zelvo::modules
