// The service operations against the exchange model: clock, resets, both uploads, the ISDN
// trace, the site data, the record download and the monitoring blocks, with the answers a
// confused exchange may give.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "config/ExchangeClock.h"
#include "config/TData.h"
#include "engine/ServiceOperations.h"
#include "engine/TTransferEngine.h"
#include "support/SoftwareFiles.h"
#include "support/TModelRunner.h"
#include "support/TTempDir.h"

namespace zelvo {
namespace {

using sim::TExchangeSetup;
using sim::TFaultKind;
using sim::TSoftwareState;
using test::T;

// The line counts set here also shape the monitoring test: 8 internal and 4 external lines put the
// second GSM line's status at record 13.
TExchangeSetup Exchange() {
    return TExchangeSetup{
        .Version = 0x0220, .InternalLines = 8, .SystemPhones = 2, .ExternalLines = 4, .GsmLines = 2, .IsdnChannels = 6};
}

// Each test gets its own simulated exchange, data and runner, so faults and recorded requests
// never carry over from one test to another.
struct Fixture {
    // Data and Runner both take Host, which is declared first and so is built before them. Moving
    // Host below them would hand them an unconstructed object.
    explicit Fixture(TExchangeSetup setup = Exchange(), TImageVariant variant = TImageVariant::Full)
        : Model(setup), Data(variant, Host), Runner(Host, Model) {
        // A fixed host clock makes the clock and timed-reset request bytes predictable.
        Host.Clock = *FromLocalTime({2031, 3, 7, 14, 5, 30});
    }
    test::TTestHost Host;
    sim::TExchangeModel Model;
    TData Data;
    test::TModelRunner Runner;
    test::TTempDir Folder;

    // Collects the payloads sent to one block, in the order they were sent, using the block id the
    // model reads from each request.
    std::vector<std::vector<std::uint8_t>> SentTo(int blockId) const {
        std::vector<std::vector<std::uint8_t>> sent;
        for (const auto& request : Runner.Sent)
            if (sim::BlockOfRequest(request.Payload) == blockId)
                sent.push_back(request.Payload);
        return sent;
    }
    // The stream is flushed and closed when it goes out of scope at return, so callers get a
    // complete file.
    std::filesystem::path File(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        const std::filesystem::path path = Folder / name;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    // Gives the model the same bytes a BootLoader reset sends ({11, 2}). Because it bypasses the
    // runner, the request is not recorded in Runner.Sent.
    void IntoBootLoader() { Model.Answer(std::vector<std::uint8_t>{11, 2}); }
};

// A software file of an image of the size.
std::vector<std::uint8_t> SoftwareFile(std::size_t imageSize) {
    // As the upload test shows, the image starts at byte 3 of the file and its CRC follows it.
    return test::SoftwareFileBytes(test::SoftwareImage(imageSize));
}

// Every reset kind sends exactly one request to block 106, and the first byte, 11, is shared by
// all of them.
TEST(ServiceBlocks, ResetRequestsByKind) {
    // The timed case takes this time as the decimal digits of 2031-03-07 14:05 read as hex: day
    // 0x07, month 0x03, year 0x20 0x31, hour 0x14, minute 0x05.
    const auto timed = *FromLocalTime({2031, 3, 7, 14, 5, 0});
    const struct {
        std::uint8_t Kind;
        std::vector<std::uint8_t> Request;
    } cases[] = {
        {ResetKind::Plain, {11, 0}},
        {ResetKind::BootLoader, {11, 2}},
        {ResetKind::FromFlash, {11, 1}},
        {ResetKind::Timed, {11, 1, 0x07, 0x03, 0x20, 0x31, 0x14, 0x05}},
    };
    for (const auto& c : cases) {
        Fixture f;
        EXPECT_TRUE(Reset(f.Data, f.Runner, c.Kind, timed)) << int(c.Kind);
        ASSERT_EQ(f.SentTo(106).size(), 1u);
        EXPECT_EQ(f.SentTo(106)[0], c.Request) << int(c.Kind);
        // After a reset the engine is left idle.
        EXPECT_EQ(f.Data.Engine().State, EngineState::Idle); // parked
    }
    Fixture refused;
    // A status fault on block 106 makes Reset return false.
    refused.Model.AddFault({TFaultKind::Status, 106, -1, -1, 14});
    EXPECT_FALSE(Reset(refused.Data, refused.Runner, ResetKind::Plain));
}

TEST(ServiceBlocks, ClockIsReadAndSetFromTheComputer) {
    TExchangeSetup setup = Exchange();
    // The exchange clock starts at 2029-12-31 23:59, so reading it shows a value different from
    // the host clock.
    setup.Services.ClockStart = *FromLocalTime({2029, 12, 31, 23, 59, 0});
    Fixture f(setup, TImageVariant::Light);
    f.Data.AccessLevel = Access::User;
    ASSERT_TRUE(ReadClock(f.Data, f.Runner));
    const auto read = DecodeExchangeClock(f.Data.Service.ExchangeClock);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Year, 2029);
    EXPECT_EQ(read->Hour, 23);
    // Reading the clock does not change the access level.
    EXPECT_EQ(f.Data.AccessLevel, Access::User);

    ASSERT_TRUE(SetClock(f.Data, f.Runner));
    // SetClock sends the host time to block 105 as hour, minute, day, month and year in the same
    // digit form. The host clock's 30 seconds are not sent.
    EXPECT_EQ(f.SentTo(105).back(), (std::vector<std::uint8_t>{10, 0x14, 0x05, 0x07, 0x03, 0x20, 0x31}));
    ASSERT_TRUE(ReadClock(f.Data, f.Runner));
    const auto set = DecodeExchangeClock(f.Data.Service.ExchangeClock);
    ASSERT_TRUE(set);
    // Read back, the clock matches the host time down to the minute.
    EXPECT_EQ((std::array{set->Year, set->Month, set->Day, set->Hour, set->Minute}), (std::array{2031, 3, 7, 14, 5}));

    // A clock answer without all its bytes is not taken.
    Fixture cut(setup, TImageVariant::Light);
    // A short answer on block 105 is rejected, and the stored clock stays UnreadClock.
    cut.Model.AddFault({TFaultKind::Short, 105, -1, -1, 0, 5});
    EXPECT_FALSE(ReadClock(cut.Data, cut.Runner));
    EXPECT_EQ(cut.Data.Service.ExchangeClock, UnreadClock);
}

// Blocks 104 and 111 share one answer rule, checked with the counter at 3 and the total at 10
// before each case.
TEST(ServiceBlocks, PieceAnswersAdvanceResynchroniseOrAreNotForTheRequest) {
    test::TTestHost host;
    TData data(TImageVariant::Light, host);
    const struct {
        std::vector<std::uint8_t> Answer;
        int Result;
        std::uint32_t Counter;
    } cases[] = {
        {{0}, Result::BlockDone, 4},
        {{2, 0x00, 0x05}, Result::BlockDone, 5},
        {{2, 0x00}, Result::NotForThisBlock, 3}, // a status 2 without its number
        {{7}, 7, 3},
        {{}, Result::NotForThisBlock, 3},
    };
    // Status 0 moves the counter on by one (3 to 4). Status 2 sets it to the two bytes that
    // follow, high byte first: 0x00 0x05 gives 5. A status 2 without both bytes, or an empty
    // answer, is not for this block. Any other status comes back as the result, and the counter
    // stays at 3.
    for (const int blockId : {104, 111})
        for (const auto& c : cases) {
            data.Service.RecordCounter = 3;
            data.Service.RecordTotal = 10;
            TBlockCall call{data, data.Engine(), blockId, 0, 1};
            EXPECT_EQ(FindBlock(blockId)->Answer(call, c.Answer), c.Result) << blockId;
            EXPECT_EQ(data.Service.RecordCounter, c.Counter) << blockId;
        }
    // The next chunk carries the number the exchange asked for.
    data.Service.RecordCounter = 5;
    std::vector<std::uint8_t> request(RequestBufferSize);
    TBlockCall call{data, data.Engine(), 111, 0, 1};
    // A chunk request is 259 bytes, 3 of header and 256 of data. Bytes 1 and 2 carry the counter
    // high byte first, so 5 is written as 0, 5.
    ASSERT_EQ(FindBlock(111)->Build(call, request), 259u);
    EXPECT_EQ(request[1], 0);
    EXPECT_EQ(request[2], 5);
}

// A 300-byte image needs two 256-byte chunks.
TEST(SoftwareUpload, ChunksArePaddedAndTheExchangeGetsTheImage) {
    Fixture f(Exchange(), TImageVariant::Light);
    f.IntoBootLoader();
    const std::vector<std::uint8_t> file = SoftwareFile(300);
    EXPECT_EQ(UploadPacked(f.Data, f.Runner, f.File("soft.bin", file)), TUploadResult::Loaded);
    const auto chunks = f.SentTo(111);
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0].size(), 259u);
    ASSERT_EQ(chunks[1].size(), 259u);
    // The second chunk: 44 image bytes, the file's CRC, then 208 zeros.
    EXPECT_TRUE(std::equal(chunks[1].begin() + 3, chunks[1].begin() + 3 + 48, file.begin() + 3 + 256));
    EXPECT_TRUE(std::all_of(chunks[1].begin() + 3 + 48, chunks[1].end(), [](std::uint8_t b) { return b == 0; }));
    // One completion request goes to block 112 and carries the file name from byte 5 onward.
    ASSERT_EQ(f.SentTo(112).size(), 1u);
    const std::vector<std::uint8_t> completion = f.SentTo(112)[0];
    EXPECT_EQ(std::string(completion.begin() + 5, completion.end()), "soft.bin");
    EXPECT_EQ(f.Model.Services.LoadedName, "soft.bin");
    // The exchange stores both whole chunks: 2 × 256 = 512 bytes.
    EXPECT_EQ(f.Model.Services.LoadedSoftware.size(), 512u);
    // Its CRC covers the image alone, the chunks also the CRC bytes and the zeros: asked first.
    ASSERT_EQ(f.Runner.AskedQuestions.size(), 1u);
    EXPECT_EQ(f.Runner.AskedQuestions[0].Text, T(2043));
    EXPECT_TRUE(f.Data.Service.UploadData.empty()); // the file is held only while it runs
}

// While the exchange software is running, the upload asks block 113 once, shows T(7401) and sends
// no chunk until a BootLoader reset.
TEST(SoftwareUpload, RunningSoftwareNeedsTheBootLoaderThenTakesIt) {
    Fixture f(Exchange(), TImageVariant::Light);
    const auto file = f.File("soft.bin", SoftwareFile(1024));
    EXPECT_EQ(UploadPacked(f.Data, f.Runner, file), TUploadResult::NeedsBootLoader);
    EXPECT_EQ(f.Runner.LastView->First, T(7401));
    EXPECT_EQ(f.SentTo(113).size(), 1u); // asked once, not until the retries ran out
    EXPECT_TRUE(f.SentTo(111).empty());

    ASSERT_TRUE(Reset(f.Data, f.Runner, ResetKind::BootLoader));
    EXPECT_EQ(f.Model.Services.Software, TSoftwareState::BootLoader);
    EXPECT_EQ(UploadPacked(f.Data, f.Runner, file), TUploadResult::Loaded);
    // The 1024-byte image fills its chunks exactly, and no question is asked, unlike the 300-byte
    // upload.
    EXPECT_TRUE(f.Runner.AskedQuestions.empty()); // a converted file's chunks are whole
    ASSERT_TRUE(Reset(f.Data, f.Runner, ResetKind::Plain));
    EXPECT_EQ(f.Model.Services.Software, TSoftwareState::Running);
}

// CancelWhen never cancels by itself. Once the counter reaches 2 it silences the model, and the
// user answers the resulting dialog with Cancel.
TEST(SoftwareUpload, SilenceHalfWayLeavesTheBootLoaderWaiting) {
    Fixture f(Exchange(), TImageVariant::Light);
    f.IntoBootLoader();
    bool silenced = false;
    f.Runner.CancelWhen = [&](const TData& data) {
        if (!silenced && data.Service.RecordCounter == 2) {
            f.Model.AddFault({TFaultKind::Silent, -1, -1, -1});
            silenced = true;
        }
        return false;
    };
    f.Runner.User = [](TData&, test::TRecordingView&) { return TButtonRole::Cancel; };
    EXPECT_EQ(UploadPacked(f.Data, f.Runner, f.File("soft.bin", SoftwareFile(2048))), TUploadResult::NeedsBootLoader);
    // A reset does not start half-loaded software.
    f.Model.ClearFaults();
    // A plain reset after the broken upload leaves the exchange in the boot loader.
    ASSERT_TRUE(Reset(f.Data, f.Runner, ResetKind::Plain));
    EXPECT_EQ(f.Model.Services.Software, TSoftwareState::BootLoader);
}

TEST(SoftwareUpload, ExternalFlashAndTheQuestionsBeforeSending) {
    {
        Fixture f(Exchange(), TImageVariant::Light);
        f.IntoBootLoader();
        f.Data.Service.ExternalFlash = true;
        // When both the data and the exchange have external flash, the image goes to flash.
        EXPECT_EQ(UploadPacked(f.Data, f.Runner, f.File("soft.bin", SoftwareFile(768))), TUploadResult::LoadedToFlash);
        EXPECT_TRUE(f.Model.Services.LoadedToExternalFlash);
    }
    {
        TExchangeSetup setup = Exchange();
        setup.Services.ExternalFlash = false;
        Fixture f(setup, TImageVariant::Light);
        f.IntoBootLoader();
        f.Data.Service.ExternalFlash = true;
        // If the data claims external flash and the exchange has none, the upload is cancelled
        // with T(7403) shown.
        EXPECT_EQ(UploadPacked(f.Data, f.Runner, f.File("soft.bin", SoftwareFile(768))), TUploadResult::Cancelled);
        EXPECT_EQ(f.Runner.LastView->First, T(7403));
    }
    // A wrong CRC, a file that is no software file, one too short to hold a CRC, and one that
    // cannot be read: asked first (the last not even that), and No sends nothing.
    std::vector<std::uint8_t> wrongCrc = SoftwareFile(768);
    wrongCrc.back() ^= 1;
    const struct {
        std::vector<std::uint8_t> Bytes;
        int Question;
    } files[] = {{wrongCrc, 2043}, {{'M', 'Z', 0, 1, 2, 3, 4, 5}, 2044}, {{'B', 'I', 'X', 1, 2}, 2043}};
    for (const auto& file : files) {
        Fixture f(Exchange(), TImageVariant::Light);
        f.IntoBootLoader();
        f.Runner.AnswerYes = false;
        EXPECT_EQ(UploadPacked(f.Data, f.Runner, f.File("x.bin", file.Bytes)), TUploadResult::NothingSent);
        ASSERT_EQ(f.Runner.AskedQuestions.size(), 1u);
        EXPECT_EQ(f.Runner.AskedQuestions[0].Text, T(file.Question));
        EXPECT_TRUE(f.Runner.Sent.empty());
    }
    Fixture missing(Exchange(), TImageVariant::Light);
    // A file that cannot be read asks no question and sends nothing.
    EXPECT_EQ(UploadPacked(missing.Data, missing.Runner, missing.Folder / "none.bin"), TUploadResult::NothingSent);
    EXPECT_TRUE(missing.Runner.Sent.empty());

    // Yes sends a file that is no software file whole, from its first byte.
    Fixture f(Exchange(), TImageVariant::Light);
    f.IntoBootLoader();
    const std::vector<std::uint8_t> raw(300, 0x5A);
    // Answering Yes sends the raw 300 bytes from their first byte in two chunks, and byte 300
    // onward is zero padding.
    EXPECT_EQ(UploadPacked(f.Data, f.Runner, f.File("raw.img", raw)), TUploadResult::Loaded);
    EXPECT_EQ(f.SentTo(111).size(), 2u);
    EXPECT_EQ(f.Model.Services.LoadedSoftware[299], 0x5A);
    EXPECT_EQ(f.Model.Services.LoadedSoftware[300], 0);
}

// The module mask 0b101 selects modules 1 and 3. The capacity header is copied from the model so
// that the data's version matches the exchange.
TEST(IsdnUpload, WaitsForTheModulesAndSendsEveryRecord) {
    Fixture f;
    f.Data.Service.IsdnModuleMask = 0b101; // modules 1 and 3
    f.Data.SetFactoryValues(false);
    std::copy_n(f.Model.Header().begin(), 7, f.Data.Table(TTableId::CapacityHeader).begin());
    f.Data.UpdateVersion();
    std::vector<std::uint8_t> file(300);
    for (std::size_t i = 0; i < file.size(); ++i)
        file[i] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(UploadIsdn(f.Data, f.Runner, f.File("isdn.bin", file)), TUploadResult::Loaded);
    const auto records = f.SentTo(104);
    // Each record carries 128 bytes: 300 bytes fill 3 records, or 384 bytes, so bytes 300 to 383
    // are zeros.
    ASSERT_EQ(records.size(), 3u); // the last one partial, filled with zeros
    EXPECT_EQ(f.Model.Services.IsdnSoftware.size(), 384u);
    EXPECT_TRUE(std::equal(file.begin(), file.end(), f.Model.Services.IsdnSoftware.begin()));
    EXPECT_EQ(f.Model.Services.IsdnSoftware[383], 0);
    // Both block 103 requests carry the mask value 5 as their second byte.
    EXPECT_EQ(f.SentTo(103), (std::vector<std::vector<std::uint8_t>>{{7, 5, 9}, {7, 5, 8}}));
    EXPECT_EQ(f.Model.Services.IsdnUploadsCompleted, 1);

    // A module the exchange does not have is named, and the upload waits for a decision.
    Fixture absent;
    absent.Data.Service.IsdnModuleMask = 0b1001; // modules 1 and 4
    std::copy_n(absent.Model.Header().begin(), 7, absent.Data.Table(TTableId::CapacityHeader).begin());
    absent.Runner.User = [](TData&, test::TRecordingView&) { return TButtonRole::Cancel; };
    EXPECT_EQ(UploadIsdn(absent.Data, absent.Runner, absent.File("isdn.bin", file)), TUploadResult::Cancelled);
    // The missing module is named by appending its number to T(2033), and nothing is uploaded
    // until the user decides.
    EXPECT_EQ(absent.Runner.LastView->First, T(2033) + "4");
    EXPECT_TRUE(absent.SentTo(104).empty());

    Fixture empty;
    // An empty file is not uploaded.
    EXPECT_EQ(UploadIsdn(empty.Data, empty.Runner, empty.File("empty.bin", {})), TUploadResult::NothingSent);
    EXPECT_TRUE(empty.Runner.Sent.empty());
}

// A nonzero value at index 8 of the global settings lets the trace run; 0 stops it with message
// T(7517) before anything is sent.
TEST(IsdnTrace, CollectsPiecesIntoANumberedFile) {
    Fixture f;
    f.Data.SetFactoryValues(false);
    std::copy_n(f.Model.Header().begin(), 7, f.Data.Table(TTableId::CapacityHeader).begin());
    f.Data.Table(TTableId::GlobalSettings)[8] = 3;
    f.Runner.User = [](TData& data, test::TRecordingView& view) {
        if (view.Layout().ModuleChoice)
            data.Service.IsdnModule = 1; // the second module, as the list would set it
        return view.Layout().First;
    };
    const TTraceOutcome first = TraceIsdn(f.Data, f.Runner, f.Folder.Path());
    ASSERT_TRUE(first.Ran);
    EXPECT_EQ(first.Kept, f.Folder / "Trace_i2.000");
    std::ifstream in(first.Kept, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "module 2 trace piece 1\r\nmodule 2 trace piece 2\r\nmodule 2 trace piece 3\r\n");
    // Three trace pieces take four requests to block 107.
    EXPECT_EQ(f.SentTo(107).size(), 4u);
    // The trace restores the engine's normal answer timeout when it ends.
    EXPECT_EQ(f.Data.Engine().AnswerTimeout, f.Host.Ticks.Answer);

    // An answer of two bytes at once: an empty trace, numbered on.
    f.Model.AddFault({TFaultKind::Short, 107, -1, 1, 0, 2});
    const TTraceOutcome empty = TraceIsdn(f.Data, f.Runner, f.Folder.Path());
    EXPECT_EQ(empty.Kept, f.Folder / "Trace_i2.001");
    EXPECT_EQ(std::filesystem::file_size(empty.Kept), 0u);

    // A configuration without ISDN modules says so and sends nothing.
    f.Data.Table(TTableId::GlobalSettings)[8] = 0;
    const std::size_t sent = f.Runner.Sent.size();
    EXPECT_FALSE(TraceIsdn(f.Data, f.Runner, f.Folder.Path()).Ran);
    ASSERT_EQ(f.Runner.Messages.size(), 1u);
    EXPECT_EQ(f.Runner.Messages[0].Text, T(7517));
    EXPECT_EQ(f.Runner.Sent.size(), sent);
}

// The request starts with 41, 0. Each of the four key words follows low byte first, so 0x01020304
// becomes 4, 3, 2, 1.
TEST(SiteData, KeyLittleEndianAndTextsCutToFit) {
    Fixture f(Exchange(), TImageVariant::Light);
    const TSiteData site{{0x01020304, 0, 0, 0xA0B0C0D0}, "Dealer", std::string(100, 'x'), "Zákazník"};
    ASSERT_TRUE(SendSiteData(f.Data, f.Runner, site));
    const std::vector<std::uint8_t> sent = f.SentTo(118).at(0);
    std::vector<std::uint8_t> expected = {41, 0, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0xD0, 0xC0, 0xB0, 0xA0};
    for (const char c : std::string("Dealer"))
        expected.push_back(static_cast<std::uint8_t>(c));
    expected.push_back(0);
    // The 100-character text is cut to 79 characters plus its terminating zero.
    expected.insert(expected.end(), 79, 'x');
    expected.push_back(0);
    // The accented letters of the last text are sent as one byte each.
    for (const int c : {int{'Z'}, 0xE1, int{'k'}, int{'a'}, int{'z'}, int{'n'}, 0xED, int{'k'}, 0})
        expected.push_back(static_cast<std::uint8_t>(c));
    EXPECT_EQ(sent, expected);
}

TEST(LogDownload, RecordsPositionsLossAndAFullStore) {
    TExchangeSetup setup = Exchange();
    setup.Services.LogLines = {"$record one", "diagnostic two", "$record three"};
    Fixture f(setup, TImageVariant::Light);
    ASSERT_TRUE(DownloadLog(f.Data, f.Runner));
    // Records of 11, 14 and 13 characters leave the stored position at 38.
    EXPECT_EQ(f.Host.Stored, (std::vector<std::string>{"$record one", "diagnostic two", "$record three"}));
    EXPECT_EQ(f.Host.LogPosition().Value, 11 + 14 + 13);
    // The bar runs from the first record's end to the ring's end; the last answer fills it.
    EXPECT_EQ(f.Runner.LastView->Progresses, (std::vector<int>{11, 25, 38, 12}));
    EXPECT_EQ(f.Data.Service.RecordCounter, 3u);

    // Nothing new: one request, and the bar is full.
    f.Host.Stored.clear();
    ASSERT_TRUE(DownloadLog(f.Data, f.Runner));
    EXPECT_TRUE(f.Host.Stored.empty());
    // With nothing new, the single request carries position 38 high byte first, as 0, 38.
    EXPECT_EQ(f.SentTo(115).back(), (std::vector<std::uint8_t>{40, 1, 0, 38}));

    // The ring overwrote what was not fetched: two lines say how much, counted across the wrap.
    f.Host.LogPosition() = {true, 0xFFF0};
    f.Model.Services.AddLogRecord("$record four");
    ASSERT_TRUE(DownloadLog(f.Data, f.Runner));
    ASSERT_GE(f.Host.Stored.size(), 3u);
    // From 0xFFF0 over the wrap to 11, the end of the oldest record left.
    EXPECT_EQ(f.Host.Stored[0], T(8013) + "27 byte");
    EXPECT_EQ(f.Host.Stored[1], T(8012) + "27 byte");
    EXPECT_EQ(f.Host.Stored.back(), "$record four");

    // A record that cannot be kept stops the download where it stands.
    Fixture full(setup, TImageVariant::Light);
    // If the host cannot keep a record, the download fails, forgets its position and shows
    // T(9350).
    full.Host.KeepRecords = false;
    EXPECT_FALSE(DownloadLog(full.Data, full.Runner));
    EXPECT_FALSE(full.Host.LogPosition().Known);
    EXPECT_EQ(full.Runner.LastView->First, T(9350));
}

// When the answer has no end position, one request completes the download and the bar range is a
// single step.
TEST(LogDownload, AnswerWithoutEndPositionCompletesAfterOneRequest) {
    Fixture f(Exchange(), TImageVariant::Light);
    ASSERT_TRUE(DownloadLog(f.Data, f.Runner));
    EXPECT_EQ(f.SentTo(115).size(), 1u);
    EXPECT_EQ(f.Runner.LastView->ProgressMax, f.Runner.LastView->ProgressMin + 1);
}

// With monitoring of port status, clock and GSM states all switched on, the engine runs requests
// until every flag is cleared.
TEST(Monitoring, PortStatusAndGsmStatesReachThePanel) {
    Fixture f(Exchange(), TImageVariant::Light);
    std::copy_n(f.Model.Header().begin(), 7, f.Data.Table(TTableId::CapacityHeader).begin());
    f.Data.UpdateVersion();
    f.Data.ClampCounts();
    TTransferEngine& engine = f.Data.Engine();
    f.Host.GsmRefresh = true;
    // The second GSM module is not registered: its operator is not shown.
    f.Model.Services.PortStatus()[(8 + 4 + 1) * 4 + 1] = 0;
    engine.SetMonitor(true, Monitor::PortStatus);
    engine.SetMonitor(true, Monitor::Clock);
    engine.SetMonitor(true, Monitor::GsmStates);
    std::vector<std::uint8_t> buffer(RequestBufferSize);
    // Each tick builds a request, and the model's answer, if any, goes back to the engine. The
    // limit of 40 keeps a stuck flag from looping forever.
    for (int tick = 0; tick < 40 && engine.MonitorFlags != 0; ++tick)
        if (const std::size_t n = engine.NextRequest(buffer))
            if (auto answer = f.Model.Answer(std::span(buffer).first(n)))
                engine.HandleAnswer(*answer);
    EXPECT_EQ(engine.MonitorFlags, 0);
    EXPECT_EQ(engine.State, EngineState::Idle);
    EXPECT_EQ(f.Host.Ports.size(), 224u);
    ASSERT_EQ(f.Host.GsmChanges.size(), 1u);
    // Both modules are reported in a single change.
    EXPECT_EQ(f.Host.GsmChanges[0], (std::vector<std::size_t>{0, 1}));
    const auto first = f.Data.Record(TTableId::GsmModuleStatus, 0);
    EXPECT_EQ(std::string(first.begin() + 1, first.begin() + 11), "Operator 1");
    const auto second = f.Data.Record(TTableId::GsmModuleStatus, 1);
    // The unregistered module's operator text is empty.
    EXPECT_EQ(second[1], 0);
    EXPECT_TRUE(DecodeExchangeClock(f.Data.Service.ExchangeClock).has_value());
}

} // namespace
} // namespace zelvo
