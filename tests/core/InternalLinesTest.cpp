// What every internal-line page relies on: the record layouts, the port classes, the line
// label, the party targets, the number check and the numbering of a run of lines.
#include <gtest/gtest.h>

#include "config/DoorPhones.h"
#include "config/TData.h"
#include "config/fields/GroupFields.h"
#include "config/fields/InternalLineFields.h"
#include "editors/internal/ExternalLineChoices.h"
#include "editors/internal/LineLabel.h"
#include "editors/internal/NumberConflicts.h"
#include "editors/internal/Numbering.h"
#include "editors/internal/PartyCode.h"
#include "editors/internal/PortClass.h"
#include "support/TTestHost.h"

namespace zelvo {
namespace {

// Writes a line's number text into the number table.
void SetNumber(TData& data, std::size_t line, const std::string& number) {
    WriteText(data, {InternalLineNumber::Number, line}, number);
}

// The fields read a new line's default record as the values a reset line gets, so each
// field sits where the default record puts its value.
TEST(InternalLineFields, ReadTheDefaultRecordAsTheFactoryValues) {
    // An image built without a host still holds the default records.
    const TData data(TImageVariant::Full);
    const std::size_t line = 7;
    const std::pair<TField, std::uint32_t> numbers[] = {
        {InternalLine::MaxFlash, 15},
        {InternalLine::MinFlash, 4},
        {InternalLine::DayClass, 1},
        {InternalLine::NightClass, 1},
        {InternalLine::PrivateClass, 2},
        {InternalLine::DialAnalysisMasks, 255},
        {InternalLine::DirectBundles, 255},
        {InternalLine::Priority, 255},
        {InternalLine::PublicBundle, 0},
        {InternalLine::MainGroup, 0},
        {InternalLine::PickupDepartment, 0},
        {InternalLine::RedirectionTime, 20},
        {InternalLine::IdleTime, 10},
        {InternalLine::IntrusionLevel, 0},
        {InternalLine::CallingLevel, 0},
        {InternalLine::ServicePermissions1, 255},
        {InternalLine::ServicePermissions7, 255},
        {InternalLine::ServiceActivation1, 255},
        {InternalLine::ServicePermissions8, 3},
        {InternalLine::ServiceActivation2, 0},
        {InternalLine::DepartmentLevel, 0},
        {InternalLine::Switch, 255},
        {InternalLine::SwitchAction, 0},
        {InternalLine::PriorityTrunk, 255},
        {InternalLine::SelectiveParty1, 255},
        {InternalLine::SelectiveParty2, 255},
        {InternalLine::BusinessMsn, 0},
        {InternalLineService::RedirectAlways, 255},
        {InternalLineService::RedirectFollowMe, 255},
        {InternalLineService::RedirectBusy, 255},
        {InternalLineService::RedirectNoAnswer, 255},
        {InternalLineService::DoNotDisturb, 0},
        {InternalLineService::WakeUpOnceHour, 99},
        {InternalLineService::WakeUpDailyMinute, 99},
        {InternalLineService::PrepaidCredit, 0xFFFF},
    };
    for (const auto& [field, factory] : numbers) {
        SCOPED_TRACE("offset " + std::to_string(field.Offset));
        // Each field must lie wholly inside its table's record.
        EXPECT_LE(field.Offset + field.Width, TableRow(field.Table).RecordSize);
        EXPECT_EQ(ReadNumber(data, {field, line}), factory);
    }
    EXPECT_EQ(ReadText(data, {InternalLine::Name, line}), " Beze jmena");
    EXPECT_EQ(ReadText(data, {InternalLineService::Password, line}), "4629");
    EXPECT_EQ(ReadText(data, {InternalLineService::BabyCall, line}), "");
    EXPECT_EQ(ReadText(data, {InternalLineNumber::Number, line}), "18");
    EXPECT_EQ(ReadText(data, {InternalLineNumber::Ddi, line}), "18");
}

TEST(InternalLineFields, SharedBytesChangeOnlyTheirOwnBits) {
    TData data(TImageVariant::Full);
    const std::size_t line = 3;
    auto record = data.Record(TTableId::InternalLines, line);
    // Writing 5 into PrivateMsn sets bits 4–6 to 101 (0x8F | 0x50 = 0xDF). Bit 7 and the low bits
    // stay as they were, so BusinessMsn still reads 7.
    record[44] = 0x8F; // business MSN 8 with DDI, private DDI
    WriteNumber(data, {InternalLine::PrivateMsn, line}, 5);
    EXPECT_EQ(record[44], 0xDF);
    EXPECT_EQ(ReadNumber(data, {InternalLine::BusinessMsn, line}), 7u);
    record[27] = 0x00;
    // CallingLevel takes the upper nibble, so 9 becomes 0x90 and leaves the lower nibble at zero.
    WriteNumber(data, {InternalLine::CallingLevel, line}, 9);
    EXPECT_EQ(record[27], 0x90);
    auto services = data.Record(TTableId::InternalLineServices, line);
    services[40] = 0xF2; // bits the exchange keeps
    // Blocked is bit 3 only: 0xF2 | 0x08 = 0xFA.
    WriteNumber(data, {InternalLineService::Blocked, line}, 1);
    EXPECT_EQ(services[40], 0xFA);
    // The prepaid credit is stored high byte first, in bytes 45 and 46.
    WriteNumber(data, {InternalLineService::PrepaidCredit, line}, 0x1234);
    EXPECT_EQ(services[45], 0x12);
    EXPECT_EQ(services[46], 0x34);
}

TEST(PortClass, FollowsTheModuleType) {
    const std::pair<std::uint8_t, TPortClass> cases[] = {
        {0x00, TPortClass::Analog},      {0x01, TPortClass::Audio},       {0x02, TPortClass::Analog},
        {0x0F, TPortClass::Analog},      {0x10, TPortClass::SystemPhone}, {0x11, TPortClass::SystemPhone},
        {0xFF, TPortClass::SystemPhone},
    };
    // Type 0x01 is Audio, every type from 0x10 upward is SystemPhone, and the others are Analog.
    for (const auto& [type, expected] : cases)
        EXPECT_EQ(PortClassOf(type), expected) << int(type);
    EXPECT_EQ(PortClassRow(TPortClass::SystemPhone).TextId, 1001);
    EXPECT_EQ(PortClassRow(TPortClass::SystemPhone).Colour, 0x0000FFu);
    EXPECT_EQ(PortClassRow(TPortClass::Audio).TextId, 1018);
    EXPECT_EQ(PortClassRow(TPortClass::Audio).Colour, 0x008000u);
    EXPECT_EQ(PortClassRow(TPortClass::Analog).TextId, 1000);
    EXPECT_FALSE(PortClassRow(TPortClass::Analog).Colour.has_value());

    TData data(TImageVariant::Full);
    // Byte 2 of a line's port record is the module type that decides its class.
    data.Record(TTableId::InternalLinePorts, 4)[2] = 0x01;
    EXPECT_EQ(PortClassOfLine(data, 4), TPortClass::Audio);
}

TEST(LineLabel, NumberOrPortOrNone) {
    TData data(TImageVariant::Full);
    // Byte 2 of the capacity header is the number of lines in use, 8 here.
    data.Table(TTableId::CapacityHeader)[2] = 8;
    SetNumber(data, 0, "123");
    SetNumber(data, 6, "");
    EXPECT_EQ(LineLabel(data, 0), "123");
    // A line with no number is labelled by its port, counted from 1, so line index 6 shows as
    // "P7".
    EXPECT_EQ(LineLabel(data, 6), "P7");
    EXPECT_EQ(LineLabel(data, 55), "72");
    EXPECT_EQ(LineLabel(data, NoLine), "---");
    EXPECT_EQ(LineLabel(data, 56), "---"); // beyond the table: no line, never a read past it
    WriteText(data, {InternalLine::Name, 0}, "Recepce \x9A\xE9\x66");
    // Names are stored one byte per character, and LineName returns them as UTF-8.
    EXPECT_EQ(LineName(data, 0), "Recepce šéf");
    EXPECT_EQ(LineName(data, NoLine), "");
}

TEST(PartyCode, OffersNoneTheLinesInNumberOrderAndTheOtherTargets) {
    test::TTestHost host;
    TData data(TImageVariant::Full, host);
    data.Table(TTableId::CapacityHeader)[2] = 3;
    SetNumber(data, 0, "12");
    SetNumber(data, 1, "");
    SetNumber(data, 2, "100");
    WriteText(data, {InternalLine::Name, 2}, "Sklad");
    // Sorting is needed before PartyChoices, which lists lines in number order. The numbers
    // compare as text, so "100" comes before "12". A choice's code is the line index.
    data.SortInternalLines();

    const auto choices = PartyChoices(data, host.Texts());
    std::vector<std::pair<int, std::string>> shown;
    for (const TPartyChoice& choice : choices)
        shown.emplace_back(choice.Code, choice.Text);
    std::vector<std::pair<int, std::string>> expected = {{255, "-"}, {2, "100"},          {0, "12"},
                                                         {1, "P2"},  {254, test::T(506)}, {253, test::T(507)}};
    // After the lines come fixed codes: 254, 253, 240–247, 224–231 and lastly 232.
    for (int n = 1; n <= 8; ++n)
        expected.emplace_back(239 + n, test::T(505) + std::to_string(n));
    for (int n = 1; n <= 8; ++n)
        expected.emplace_back(223 + n, test::T(517) + std::to_string(n));
    expected.emplace_back(232, test::T(518));
    EXPECT_EQ(shown, expected);
    // The hint carries the line's name and is empty for the fixed targets.
    EXPECT_EQ(choices[1].Hint, "Sklad");
    EXPECT_EQ(choices.back().Hint, "");
}

TEST(ExternalLineChoices, EveryKindInItsOrderThenNone) {
    test::TTestHost host;
    TData data(TImageVariant::Full, host);
    auto header = data.Table(TTableId::CapacityHeader);
    header[4] = 2;    // analog
    header[5] = 0x11; // one GSM, one E&M
    header[6] = 4;    // ISDN channels: two lines
    // Choices come by kind: analog from 0x80, GSM from 0xC0, E&M from 0xA0, then ISDN from 0xE0
    // with an "L1" entry after each. 0xFF, meaning none, comes last.
    std::vector<std::pair<int, std::string>> shown;
    for (const TPartyChoice& choice : ExternalLineChoices(data, host.Texts()))
        shown.emplace_back(choice.Code, choice.Text);
    const std::string isdn = test::T(512);
    const std::vector<std::pair<int, std::string>> expected = {
        {0x80, test::T(508) + "1"}, {0x81, test::T(508) + "2"}, {0xC0, test::T(510) + "1"},
        {0xA0, test::T(509) + "1"}, {0xE0, isdn + "1"},         {0xE1, isdn + "1L1"},
        {0xE2, isdn + "2"},         {0xE3, isdn + "2L1"},       {0xFF, "----"}};
    EXPECT_EQ(shown, expected);
    // A different text id relabels the E&M row only.
    EXPECT_EQ(ExternalLineChoices(data, host.Texts(), EmLineRowTextId)[2].Text, test::T(513) + "1");
}

TEST(NumberConflicts, APrefixOrAnEqualNumberCollidesAndAnEmptyOneNever) {
    struct TCase {
        std::vector<std::string> Numbers;
        std::vector<std::string> Reserved;
        std::vector<bool> Expected;
    };
    // A number conflicts when it equals or is a prefix of another number, or when a reserved code
    // begins with it or is a prefix of it. Empty numbers and empty reserved codes never take part.
    const TCase cases[] = {
        {{"12", "123", "4"}, {}, {true, true, false}},
        {{"12", "12"}, {}, {true, true}},
        {{"8", "9"}, {"81", ""}, {true, false}}, // a service code that begins with the number
        {{"81"}, {"8"}, {true}},
        {{"", "", "1"}, {"", "2"}, {false, false, false}},
        {{"21", "12"}, {"13"}, {false, false}},
        {{}, {"1"}, {}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FindConflicts(c.Numbers, c.Reserved), c.Expected) << ::testing::PrintToString(c.Numbers);
}

TEST(NumberConflicts, ServiceCodesAreTheHundredAndTwentyCodesOfFourSymbols) {
    TData data(TImageVariant::Full);
    auto table = data.Table(TTableId::ServiceNumbering);
    std::ranges::fill(table, 0);
    // The table holds 120 codes of four bytes. A zero byte ends a code, so 8, 1, 0, 0 gives "81",
    // and an all-zero code is empty.
    table[4 * 119 + 0] = 8;
    table[4 * 119 + 1] = 1;
    table[4 * 3 + 0] = 11; // "*"
    table[4 * 3 + 1] = 10; // "0"
    table[4 * 3 + 2] = 12; // "#"
    // Digit 0 is stored as 10, so a zero byte can end a code.
    table[4 * 3 + 3] = 4;  // four symbols, no end code
    const auto codes = ServiceCodeTexts(data);
    ASSERT_EQ(codes.size(), 120u);
    EXPECT_EQ(codes[119], "81");
    EXPECT_EQ(codes[3], "*0#4");
    EXPECT_EQ(codes[0], "");
}

TEST(Numbering, RunsFromTheStartWithPrefixAndSkip) {
    struct TCase {
        TNumberingRun Run;
        TNumberingResult Result;
        std::vector<std::string> Numbers;
    };
    using R = TNumberingResult;
    // With skip on, numbers ending in 0 are left out: 18 gives 18, 19, 21, 22, 23, and a start of
    // 30 gives 31. The start is trimmed and the prefix goes before it, so " 12 " with "5" gives
    // 512. The start must be plain unsigned digits that fit. Any number longer than four symbols
    // refuses the whole run, as 99 with prefix "12" reaching 12100 does.
    const TCase cases[] = {
        {{"18", "", true, 5}, R::Numbers, {"18", "19", "21", "22", "23"}},
        {{"30", "", true, 1}, R::Numbers, {"31"}},
        {{"0", "", true, 2}, R::Numbers, {"1", "2"}},
        {{"9", "", false, 3}, R::Numbers, {"9", "10", "11"}},
        {{" 12 ", "5", false, 2}, R::Numbers, {"512", "513"}},
        {{"9998", "", false, 2}, R::Numbers, {"9998", "9999"}},
        {{"10", "", false, 0}, R::Numbers, {}},
        // A number that would be cut to four symbols would repeat another: the run is refused.
        {{"9998", "", false, 3}, R::TooLong, {}},
        {{"99", "12", false, 2}, R::TooLong, {}},
        {{"9998", "", true, 3}, R::TooLong, {}}, // 9998, 9999, then 10001
        {{"abc", "", false, 3}, R::NoStart, {}},
        {{"", "", false, 3}, R::NoStart, {}},
        {{"-1", "", false, 3}, R::NoStart, {}},
        {{"-5", "", false, 3}, R::NoStart, {}},
        {{"+5", "", false, 3}, R::NoStart, {}},
        {{"1 2", "", false, 3}, R::NoStart, {}},
        {{"99999999999999999999999", "", false, 1}, R::NoStart, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("start \"" + c.Run.Start + "\" prefix \"" + c.Run.Prefix + "\"");
        const TNumberingPlan plan = PlanNumbering(c.Run, LineNumberWidth);
        EXPECT_EQ(plan.Result, c.Result);
        EXPECT_EQ(plan.Numbers, c.Numbers);
    }
}

TEST(InternalLines, ADoorPhoneLineIsOneEitherGroupNamesAsADoorPhone) {
    TData data(TImageVariant::Full);
    data.SetFactoryValues(false);
    for (std::size_t line = 0; line < MaxInternalLines; ++line)
        EXPECT_FALSE(IsDoorPhoneLine(data, line)) << line; // factory groups name none (255)
    WriteNumber(data, {Group::DoorPhone2Line, 1}, 7);
    WriteNumber(data, {Group::DoorPhone1Line, 0}, 0);
    EXPECT_TRUE(IsDoorPhoneLine(data, 7));
    EXPECT_TRUE(IsDoorPhoneLine(data, 0));
    EXPECT_FALSE(IsDoorPhoneLine(data, 6));
    EXPECT_FALSE(IsDoorPhoneLine(TData(TImageVariant::Light), 7));
}

} // namespace
} // namespace zelvo
