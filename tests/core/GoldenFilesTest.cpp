// Golden configuration files in every form the program reads: the reader must find every
// known field where the layout puts it, and the writer must give the same bytes back.
#include <gtest/gtest.h>

#include <algorithm>

#include "config/Bytes.h"
#include "config/DosDateTime.h"
#include "config/TData.h"
#include "config/Version.h"
#include "config/fields/GlobalSettingsFields.h"
#include "config/fields/InternalLineFields.h"
#include "file/ConfigFile.h"
#include "support/TGoldenConfiguration.h"

namespace zelvo {
namespace {

using namespace test;

// The named fields of the golden configuration, read through their declarations.
void ExpectGoldenFields(const TData& data) {
    EXPECT_EQ(data.InternalLineCount(), GoldenLines);
    EXPECT_EQ(data.SystemPhoneCount(), GoldenPhones);
    EXPECT_EQ(data.ExternalLineCount(), GoldenTrunks);
    EXPECT_EQ(data.EmLineCount(), 1u);
    EXPECT_EQ(data.GsmLineCount(), 1u);
    EXPECT_EQ(data.IsdnLineCount(), 1u);
    EXPECT_EQ(FieldText(data, GlobalSetting::SupervisorPassword), "2580");
    EXPECT_EQ(FieldText(data, GlobalSetting::UserPassword), "1397");
    EXPECT_EQ(FieldText(data, InternalLineNumber::Number, 0), "21");
    EXPECT_EQ(FieldText(data, InternalLineNumber::Number, 1), "305");
    EXPECT_EQ(FieldText(data, InternalLineNumber::Number, 3), "45");
    EXPECT_EQ(FieldText(data, InternalLineNumber::Ddi, 1), "7305");
    EXPECT_EQ(FieldText(data, InternalLine::Name, 1), "Recepce");
    EXPECT_EQ(FieldNumber(data, InternalLine::PickupDepartment, 1), 2u);
    EXPECT_EQ(FieldNumber(data, InternalLine::IntrusionLevel, 1), 2u);
    EXPECT_EQ(FieldNumber(data, InternalLine::CallingLevel, 1), 5u);
    EXPECT_EQ(FieldNumber(data, InternalLine::PulseDialling, 1), 1u);
    EXPECT_EQ(FieldText(data, InternalLineService::Password, 1), "8642");
    EXPECT_EQ(FieldNumber(data, InternalLineService::WakeUpDailyHour, 1), 7u);
    EXPECT_EQ(FieldNumber(data, InternalLineService::PrepaidCredit, 1), 300u);
    // Ports follow from the slots: line 1 on the internal-line module, line 3 on the system
    // telephone module, trunk 1 on port 5 of the trunk module in slot 2.
    EXPECT_EQ(FieldNumber(data, InternalLineNumber::PortType, 1), 0x00u);
    EXPECT_EQ(FieldNumber(data, InternalLineNumber::PortType, 3), 0x10u);
    const auto trunkPort = data.Record(TTableId::ExternalLinePorts, 1);
    EXPECT_EQ(ByteVector(trunkPort.begin(), trunkPort.begin() + 3), (ByteVector{5, 2, 0x23}));
    const auto trunk = data.Record(TTableId::ExternalLines, 0);
    EXPECT_EQ(trunk[0], 0x2A);
    EXPECT_EQ(ByteVector(trunk.begin() + 1, trunk.begin() + 15), PaddedName("Linka Praha", 14));
    EXPECT_EQ(GetBe16(data.Record(TTableId::ExternalLineAccess, 1), 12), 0x0456);
    EXPECT_EQ(data.RingingStart(0), 0);
    EXPECT_EQ(data.RingingStart(1), 0x0105);
    EXPECT_EQ(data.RingingStart(2), 0xFFFF);
    EXPECT_EQ(GetLe32(data.Table(TTableId::ModemSettings), 7), 0x11223344u);
    EXPECT_EQ(GetBe16(data.Record(TTableId::SystemPhones, 1), 2 * 5), 0);
    const auto em = data.Record(TTableId::EmLines, 0);
    EXPECT_EQ(ByteVector(em.begin() + 1, em.begin() + 15), PaddedName("E&M Plzen", 14));
    const auto isdn = data.Record(TTableId::IsdnLines, 0);
    EXPECT_EQ(ByteVector(isdn.begin() + 169, isdn.begin() + 183), PaddedName("ISDN Kladno", 14));
}

// Every byte that travelled is in its table where the layout puts it.
void ExpectGoldenTables(const TData& data, const TGoldenConfiguration& golden, bool withRouteNames) {
    for (const TBlockLayout& block : golden.Blocks) {
        if (block.Table == TTableId::RouteNames && !withRouteNames)
            continue;
        const ByteVector& expected = golden.Tables.at(block.Table);
        ByteVector actual(data.Table(block.Table).begin(), data.Table(block.Table).begin() + expected.size());
        if (block.Table == TTableId::RingingIndex) // the image keeps the starts in its own byte order
            for (std::size_t t = 0; t < 100; ++t)
                SetBe16(actual, 2 * t, data.RingingStart(t));
        EXPECT_EQ(actual, expected) << TableRow(block.Table).Name;
    }
}

TEST(GoldenFiles, EveryFormatTheProgramReadsLoadsTheKnownFields) {
    const TGoldenConfiguration golden;
    struct Case {
        std::string magic;
        std::uint8_t format;
    };
    for (const Case& c : {Case{"ZX", 3}, Case{"ZX", 2}, Case{"ZC", 3}, Case{"ZC", 2}}) {
        SCOPED_TRACE(c.magic + " format " + std::to_string(c.format));
        TConfigFileBuilder file = golden.File(c.magic, c.format);
        // A 1-byte length cannot hold the 254 bytes of the route names; software that wrote
        // such files had none.
        if (c.format == 2)
            std::erase_if(file.Records, [](const TFileRecord& r) { return r.Block == 3; });
        TGoldenLoading loading;
        const auto data = loading.Load(file.Bytes(), "golden.cfg");
        ASSERT_TRUE(loading.Result.Ok()) << loading.Result.Detail;
        EXPECT_TRUE(loading.Runner.Messages.empty());
        EXPECT_EQ(data->AccessLevel, Access::Supervisor);
        EXPECT_EQ(data->VersionWord(), ProgramVersionWord());
        ExpectGoldenFields(*data);
        ExpectGoldenTables(*data, golden, c.format == 3);
    }
}

// Saving stamps two things of its own: the program's version in the header, and the
// supervisor's change date (bytes 11 to 14, least significant byte first) in the modem
// settings. Everything else, the checksum and the trailer with them, is the golden file.
std::vector<std::uint8_t> SavedByTheProgram(TGoldenConfiguration golden, const TData& saver) {
    golden.Header[0] = static_cast<std::uint8_t>(ProgramVersionWord() >> 8);
    golden.Header[1] = static_cast<std::uint8_t>(ProgramVersionWord());
    const std::uint32_t stamp = DosDateTime(saver.Host().Now());
    PutBytes(golden.Tables[TTableId::ModemSettings], 11,
             {static_cast<std::uint8_t>(stamp), static_cast<std::uint8_t>(stamp >> 8),
              static_cast<std::uint8_t>(stamp >> 16), static_cast<std::uint8_t>(stamp >> 24)});
    return golden.File("ZX", 3).Bytes();
}

TEST(GoldenFiles, SavingTheLoadedImageGivesTheGoldenBytesBack) {
    // The short-dial pool goes into the file as far as an entry may reach: one that starts up
    // to 81 bytes before a part (the longest entry is 82 bytes) keeps that part in the file.
    struct Case {
        std::string name;
        std::size_t poolParts;
        std::size_t referenceAt; // into the table below
        TTableId table;
        std::uint16_t offset;
    };
    const std::vector<Case> cases = {
        {"entries in part 0 only", 1, 0, TTableId::CommonSpeedDialIndex, 0},
        {"a telephone's entry 82 bytes before part 1", 1, 127 + 2 * 7, TTableId::SystemPhones, 154},
        {"a telephone's entry 81 bytes before part 1", 2, 127 + 2 * 7, TTableId::SystemPhones, 155},
        {"a common entry 82 bytes before part 2", 2, 2 * 9, TTableId::CommonSpeedDialIndex, 390},
        {"a common entry 81 bytes before part 2", 3, 2 * 9, TTableId::CommonSpeedDialIndex, 391},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TGoldenConfiguration golden(c.poolParts);
        auto& table = golden.Tables[c.table];
        PutBytes(table, c.referenceAt, {static_cast<std::uint8_t>(c.offset >> 8), static_cast<std::uint8_t>(c.offset)});
        TGoldenLoading loading;
        const auto data = loading.Load(golden.File("ZX", 3).Bytes(), "golden.cfg");
        ASSERT_TRUE(loading.Result.Ok()) << loading.Result.Detail;
        ExpectGoldenTables(*data, golden, true);
        const auto saved = loading.Dir / "saved.cfg";
        ASSERT_TRUE(SaveFile(*data, saved, loading.Runner).Ok());
        const std::string bytes = test::ReadBytes(saved);
        EXPECT_EQ(ByteVector(bytes.begin(), bytes.end()), SavedByTheProgram(golden, *data));
    }
}

} // namespace
} // namespace zelvo
