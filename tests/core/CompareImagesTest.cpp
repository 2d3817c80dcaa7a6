// The comparison of two configurations: lines meet by their numbers, references by the lines
// they name, and an exchange's round trip leaves nothing to show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

#include "compare/CompareImages.h"
#include "compare/CompareTexts.h"
#include "compare/LineMatch.h"
#include "config/Symbols.h"
#include "config/TData.h"
#include "config/fields/GlobalSettingsFields.h"
#include "config/fields/InternalLineFields.h"
#include "config/modules/ModuleOperations.h"
#include "editors/internal/LineLabel.h"
#include "engine/TransferOperations.h"
#include "model/ModelImage.h"
#include "support/MixedExchange.h"
#include "support/TModelRunner.h"

namespace zelvo {
namespace {

using sim::TExchangeModel;
using sim::TExchangeSetup;
using test::TModelRunner;
using test::TTestHost;

// Reads a full image through a runner bound to the model. A failed read is reported, but the image
// is still returned, so the caller goes on with whatever arrived.
std::unique_ptr<TData> Read(TTestHost& host, TExchangeModel& model) {
    auto data = std::make_unique<TData>(TImageVariant::Full, host);
    TModelRunner runner(host, model);
    EXPECT_TRUE(ReadConfiguration(*data, runner));
    return data;
}

// A row in one line: the language file's texts by their ids, values as they are.
std::string Shown(const TCompareText& text) {
    // Id 0 marks a text shown as given. Any other id is written as C or T plus the number,
    // followed by each non-empty argument in parentheses, so common text 1302 shows as C1302.
    if (text.Key.Id == 0)
        return text.Literal;
    std::string shown = (text.Key.Section == TNlsSection::Common ? "C" : "T") + std::to_string(text.Key.Id);
    for (const std::string& arg : text.Args)
        if (!arg.empty())
            shown += "(" + arg + ")";
    return shown;
}

// Joins topic, record, field and the two values with "|", the form in which the expected rows
// below are written.
std::string Shown(const TCompareRow& row) {
    return Shown(CompareTopic(row.Table)) + "|" + Shown(row.Record) + "|" + Shown(row.Field) + "|" + Shown(row.A) +
           "|" + Shown(row.B);
}

std::vector<std::string> Shown(const TCompareRows& rows) {
    std::vector<std::string> lines;
    for (const TCompareRow& row : rows)
        lines.push_back(Shown(row));
    return lines;
}

std::string NumberOf(const TData& data, std::size_t line) {
    return ReadText(data, {InternalLineNumber::Number, line});
}

TEST(CompareImages, LinesMeetByNumberAndWhatIsLeftByPosition) {
    struct TCase {
        const char* Name;
        std::vector<std::string> A;
        std::vector<std::string> B;
        std::vector<std::string> Pairs; // "a-b", "-" for a line only on one side
    };
    // In the blank-number case only 12 meets by number. The two blank lines sit at different
    // positions, so neither of them pairs up.
    const TCase cases[] = {
        {"numbers that moved", {"11", "12", "13"}, {"13", "11", "12"}, {"0-1", "1-2", "2-0"}},
        {"a new number at the same place", {"11", "12"}, {"11", "99"}, {"0-0", "1-1"}},
        {"numbers given twice meet in line order", {"11", "11"}, {"11", "11"}, {"0-0", "1-1"}},
        {"lines without numbers at other places", {"", "12"}, {"12", ""}, {"-1", "0-", "1-0"}},
        {"a line more in B", {"11"}, {"11", "12"}, {"-1", "0-0"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TLineMatch match = MatchLines(c.A, c.B);
        std::vector<std::string> pairs;
        for (const TLineMatch::TPair& pair : match.Pairs)
            pairs.push_back((pair.A >= 0 ? std::to_string(pair.A) : "") + "-" +
                            (pair.B >= 0 ? std::to_string(pair.B) : ""));
        // Sorting removes any dependence on the order in which MatchLines reports pairs. Since "-"
        // sorts before digits, lines found only in B come first.
        std::ranges::sort(pairs);
        EXPECT_EQ(pairs, c.Pairs);
    }
}

// A configuration written to an exchange and read back from it, for software generations whose
// layouts differ.
class CompareRoundTrip : public ::testing::TestWithParam<std::uint16_t> {};

// Each generation runs on seeded tables and on factory values. Comparing the file with itself must
// give no rows, and so must comparing it with what a second exchange holds after the file was
// written there and read back.
TEST_P(CompareRoundTrip, AConfigurationAndTheExchangeItWasWrittenToGiveNoRows) {
    for (const bool factory : {false, true}) {
        SCOPED_TRACE(factory ? "factory values" : "seeded");
        TTestHost host;
        TExchangeModel source(test::MixedExchange(GetParam(), 23));
        if (factory) {
            ASSERT_EQ(sim::HoldFactoryValues(source), "");
        }
        const auto file = Read(host, source);
        EXPECT_TRUE(CompareImages(*file, *file).empty());

        // Another exchange of the same hardware, holding other tables, gets the file.
        TExchangeSetup other = test::MixedExchange(GetParam(), 23);
        // Any value the write fails to carry keeps the target's own seeded content and so appears
        // as a row.
        other.Seed = 77;
        TExchangeModel target(other);
        TModelRunner writer(host, target);
        // The image is raised to supervisor level before the write, and the model must report the
        // write completed before the read-back is compared.
        file->AccessLevel = Access::Supervisor;
        WriteConfiguration(*file, writer);
        ASSERT_TRUE(target.WriteCompleted);
        const auto back = Read(host, target);
        // Comparing the rendered lines, rather than just checking for emptiness, makes a failure
        // print every unexpected row.
        EXPECT_EQ(Shown(CompareImages(*file, *back)), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, CompareRoundTrip, ::testing::Values(0x0174, 0x0205, 0x0220),
                         [](const auto& version) {
                             char name[8];
                             // Names each instance from the version word, so 0x0205 gives "v2_05".
                             // The longest possible result, "vff_ff", still fits the 8-byte buffer
                             // with its terminator.
                             std::snprintf(name, sizeof name, "v%x_%02x", version.param >> 8, version.param & 0xFF);
                             return std::string(name);
                         });

TEST(CompareImages, AModuleMovedToAnotherSlotShowsOnlyTheSlots) {
    TTestHost host;
    TExchangeModel model(test::MixedExchange(0x0220, 23));
    const auto a = Read(host, model);
    TData b(TImageVariant::Full, host);
    b.CopyFrom(*a);
    // The first internal-line module goes behind every other module, so each internal line
    // and system telephone port gets another index.
    const std::size_t to = SlotCount - 1;
    // The last slot must start empty, with first byte 0xFF, so that the move has a free target.
    ASSERT_EQ(b.Record(TTableId::HardwareSlots, to)[0], 0xFF);
    ASSERT_TRUE(modules::MoveModule(b, 0, to));
    // Index 0 now holds another line number, so a comparison by index would report every internal
    // line. Only slot rows may appear.
    ASSERT_NE(NumberOf(*a, 0), NumberOf(b, 0));

    const TCompareRows rows = CompareImages(*a, b);
    ASSERT_FALSE(rows.empty());
    for (const TCompareRow& row : rows)
        EXPECT_EQ(row.Table, TTableId::HardwareSlots) << Shown(row);
    // Counts the rows that report the module field for one slot of A. Exactly one is expected at
    // the old slot and one at the new slot.
    const auto moduleRow = [&](std::size_t slot) {
        return std::ranges::count_if(rows, [&](const TCompareRow& row) {
            return row.RecordA == static_cast<int>(slot) && row.Field.Key.Id == CompareText::Module;
        });
    };
    EXPECT_EQ(moduleRow(0), 1);
    EXPECT_EQ(moduleRow(to), 1);
}

// Builds a text id the way Shown writes a non-common one, so expectations and rendered rows
// compare as plain strings.
std::string T(int id) {
    return "T" + std::to_string(id);
}

// Single edits of a configuration and the rows each gives. Rows of other tables than Only
// lists are left out where the edit changes more than it is about.
struct TEdit {
    const char* Name;
    bool Factory; // on factory values rather than seeded ones
    std::function<void(TData&)> Change;
    std::function<std::vector<std::string>(const TData&)> Expected;
    // Empty keeps every row. Otherwise, rows of tables outside the list are dropped before the
    // comparison.
    std::vector<TTableId> Only = {};
};

// Each edit is applied to a copy of a freshly read image. The expected lines are built from A, so
// seeded numbers and names need not be known in advance.
TEST(CompareImages, EachEditShowsAsItsOwnRows) {
    const std::string lines = T(CompareText::BlockTitleBase + 15);
    const std::string changed = T(CompareText::Changed);
    const TEdit edits[] = {
        {"a line gets another number", false,
         [](TData& b) {
             WriteText(b, {InternalLineNumber::Number, 3}, "987");
         },
         [](const TData& a) {
             return std::vector{T(CompareText::BlockTitleBase + 14) + "|" + NumberOf(a, 3) + "|C1302|" +
                                NumberOf(a, 3) + "|987"};
         }},
        {"a line gets another name", false,
         [](TData& b) {
             WriteText(b, {InternalLine::Name, 5}, "Novak");
         },
         [&](const TData& a) {
             return std::vector{lines + "|" + NumberOf(a, 5) + "|C3003|" + LineName(a, 5) + "|Novak"};
         }},
        {"the supervisor password changes, and only that it did is shown", false,
         [](TData& b) {
             const std::string old = ReadText(b, {GlobalSetting::SupervisorPassword});
             // Toggles between two values, so the password changes whatever the seeded one was.
             WriteText(b, {GlobalSetting::SupervisorPassword}, old == "1357" ? "2468" : "1357");
         },
         [&](const TData&) {
             // Both value columns carry the same changed text instead of either password.
             return std::vector{T(CompareText::BlockTitleBase) + "||" + T(CompareText::SupervisorPassword) + "|" +
                                changed + "|" + changed};
         }},
        {"the last module's lines are only in A",
         true,
         [](TData& b) { b.Table(TTableId::CapacityHeader)[2] -= 2; },
         [&](const TData& a) {
             return std::vector{
                 T(CompareText::CapacityHeader) + "||" + T(CompareText::InternalLinesCount) + "|20|18",
                 lines + "|" + NumberOf(a, 18) + "|" + T(CompareText::OnlyInA) + "|" + LineName(a, 18) + "|",
                 lines + "|" + NumberOf(a, 19) + "|" + T(CompareText::OnlyInA) + "|" + LineName(a, 19) + "|"};
         },
         {TTableId::CapacityHeader, TTableId::InternalLines}},
    };
    for (const TEdit& edit : edits) {
        SCOPED_TRACE(edit.Name);
        TTestHost host;
        TExchangeModel model(test::MixedExchange(0x0220, 23));
        if (edit.Factory) {
            ASSERT_EQ(sim::HoldFactoryValues(model), "");
        }
        const auto a = Read(host, model);
        TData b(TImageVariant::Full, host);
        b.CopyFrom(*a);
        edit.Change(b);
        TCompareRows rows = CompareImages(*a, b);
        if (!edit.Only.empty())
            std::erase_if(rows, [&](const TCompareRow& row) {
                return std::ranges::find(edit.Only, row.Table) == edit.Only.end();
            });
        EXPECT_EQ(Shown(rows), edit.Expected(*a));
    }
}

} // namespace
} // namespace zelvo
