/*
 * Moves a whole configuration between a TData image and a TExchangeModel in both directions.
 * HoldImage first checks that the image fits the older layouts of the model's version. It then
 * builds every block the model holds with the engine's forced-write builders and checks each
 * part's length against the model's layout. Only when every part fits does it replace the model's
 * blocks. ReadModelImage runs the ordinary configuration read through TInProcessRunner, which
 * passes each engine request to the model and hands back its answer. HoldFactoryValues builds a
 * fresh image from the model's own header, slots and exchange information, then hands it to
 * HoldImage.
 */
#include "model/ModelImage.h"

#include "config/Symbols.h"

#include <algorithm>
#include <map>
#include <vector>

#include "config/TData.h"
#include "config/fields/GlobalSettingsFields.h"
#include "engine/TOperationRunner.h"
#include "engine/TTransferEngine.h"
#include "engine/TransferOperations.h"
#include "engine/blocks/OlderLayouts.h"

namespace zelvo::sim {

namespace {

// Turns a layout misfit into the reason HoldImage reports. None gives an empty string, the same
// value HoldImage returns when it succeeds.
std::string MisfitReason(TOlderLayoutMisfit misfit) {
    switch (misfit) {
    case TOlderLayoutMisfit::TooManyDialRecords:
        return "more than 64 dial-analysis records, or a prefix longer than 14 symbols";
    case TOlderLayoutMisfit::RoutesBeyondOlder:
        return "routes 33 to 76 are in use";
    case TOlderLayoutMisfit::RouteNameTooLong:
        return "a route's digits are longer than 29 symbols";
    case TOlderLayoutMisfit::RouteNameLost:
        return "a route refers to a name outside the route name pool";
    case TOlderLayoutMisfit::ShortDialTooLong:
        return "a short-dial entry is too long for the older entry form";
    case TOlderLayoutMisfit::FourSymbolNumbers:
        return "internal numbers of four digits need software 1.74 or later";
    case TOlderLayoutMisfit::OlderThan170:
        return "software below 1.70 cannot hold a configuration written in this program's layouts";
    case TOlderLayoutMisfit::None:
        break;
    }
    return {};
}

// Answers the transfer dialog of a read by pumping the engine against the model, one request
// per tick, each answered at once. Nothing is shown and nobody is asked.
class TInProcessRunner : public TOperationRunner {
public:
    explicit TInProcessRunner(TExchangeModel& model) : Model(model) {}

    TModalResult RunTransferDialog(TData& data, const TDialogSetup&) override {
        TTransferEngine& engine = data.Engine();
        std::vector<std::uint8_t> buffer(RequestBufferSize);
        // Every request is answered at once, so only a model that refuses an answer costs
        // time-outs; the limit is far beyond any whole read and only guards against a loop.
        for (long tick = 0; tick < 10'000'000 && engine.Busy(); ++tick) {
            // A zero length means the engine has no request on this tick. The tick still counts
            // toward the limit.
            const std::size_t length = engine.NextRequest(buffer);
            if (length == 0)
                continue;
            // When the model gives no answer, because it is silent or a fault drops the answer,
            // the engine is handed nothing for that request.
            if (const auto answer = Model.Answer(std::span(buffer).first(length)))
                engine.HandleAnswer(*answer);
        }
        // A read counts as complete only if the engine is idle and its sequence has reached the
        // end. A read that stops early or hits the tick limit returns Cancel.
        const bool complete = engine.State == EngineState::Idle && engine.SequenceIndex >= engine.SequenceEnd;
        return complete ? TModalResult::OK : TModalResult::Cancel;
    }

private:
    TExchangeModel& Model;
};

} // namespace

TExchangeSetup SetupOfImage(const TData& image, std::uint16_t version) {
    return TExchangeSetup{.Version = version,
                          .InternalLines = static_cast<std::uint8_t>(image.InternalLineCount()),
                          .SystemPhones = static_cast<std::uint8_t>(image.SystemPhoneCount()),
                          .ExternalLines = static_cast<std::uint8_t>(image.ExternalLineCount()),
                          .EmLines = static_cast<std::uint8_t>(image.EmLineCount()),
                          .GsmLines = static_cast<std::uint8_t>(image.GsmLineCount()),
                          .IsdnChannels = static_cast<std::uint8_t>(image.IsdnChannelCount()),
                          .HardwareRevision = image.Table(TTableId::ExchangeInfo)[178]};
}

// The model's own block ids decide what is built. A block with no builder, or one whose builder
// yields nothing, keeps its current bytes, because it never enters the map.
std::string HoldImage(TExchangeModel& model, TData& image) {
    const TOlderLayoutMisfit misfit = CheckOlderLayouts(image, model.Version());
    if (misfit != TOlderLayoutMisfit::None)
        return MisfitReason(misfit);

    // Built in full first, so that a part that does not fit leaves the model untouched.
    std::map<int, std::vector<std::uint8_t>> blocks;
    std::vector<std::uint8_t> buffer(RequestBufferSize);
    for (const int id : model.BlockIds()) {
        const TBlock* block = FindBlock(id);
        // A block id that the engine has no builder for is skipped as well.
        if (!block || id == 22) // the port states are the exchange's, not the configuration's
            continue;
        // The block starts as zeros of its full size, so a part whose build yields fewer than
        // three bytes stays zero.
        std::vector<std::uint8_t> bytes(model.Block(id).size(), 0);
        for (std::size_t part = 0; part < model.PartCount(id); ++part) {
            // The file's forced write: every table as a write payload, the exchange
            // information and the module slots included, in the exchange's layouts.
            TBlockCall call{
                image,          image.Engine(), id, static_cast<std::uint8_t>(part), 1, TBuildVariant::ForcedWrite,
                model.Version()};
            // The built request carries three leading bytes before the payload, the same prefix
            // that the model's write handling drops with subspan(3). For example, a length of 48
            // leaves 45 payload bytes, which is the part size of block 15 from version 1.70 on.
            const std::size_t length = block->Build(call, buffer);
            if (length < 3)
                continue;
            const std::size_t size = length - 3;
            // If a size does not match, the function returns before any block of the model has
            // been changed.
            if (size != model.PartSize(id, part))
                return "block " + std::to_string(id) + " part " + std::to_string(part) + " has " +
                       std::to_string(size) + " bytes where the exchange holds " +
                       std::to_string(model.PartSize(id, part));
            std::copy_n(buffer.begin() + 3, size,
                        bytes.begin() + static_cast<std::ptrdiff_t>(model.PartOffset(id, part)));
        }
        blocks[id] = std::move(bytes);
    }
    // The commit step. It runs only after every block has been built and checked.
    for (auto& [id, bytes] : blocks)
        model.Block(id) = std::move(bytes);
    return {};
}

// The model is taken by value, so clearing faults, the request log and any write counters change
// only this copy.
bool ReadModelImage(TExchangeModel model, TData& image) {
    model.ClearFaults();
    TInProcessRunner runner(model);
    return ReadConfiguration(image, runner);
}

std::string HoldFactoryValues(TExchangeModel& model) {
    const TExchangeSetup& setup = model.Setup();
    TData image(TImageVariant::Full);
    const auto header = model.Header();
    // The image's capacity header is seeded from the model's own header. The counts are clamped
    // before any tables that depend on them are set.
    std::copy(header.begin(), header.end(), image.Table(TTableId::CapacityHeader).begin());
    image.ClampCounts();
    // Below version 1.70 the header counts system telephones apart from the internal lines, so it
    // is converted first.
    if (model.Version() < 0x0170)
        image.ConvertOlderCapacityHeader();
    if (model.HasBlock(40)) {
        const auto& slots = model.Block(40);
        std::copy(slots.begin(), slots.end(), image.Table(TTableId::HardwareSlots).begin());
        // The ports are derived from the slot table that was just copied, so the slots must be in
        // place before this call.
        image.DerivePorts();
    }
    if (model.HasBlock(39)) {
        const auto& info = model.Block(39);
        std::copy(info.begin(), info.end(), image.Table(TTableId::ExchangeInfo).begin());
    }
    image.SetFactoryValues(true);
    // A password is written only when the setup gives one. An empty one leaves the factory value
    // set just above.
    for (const auto& [given, field] : {std::pair{&setup.SupervisorPassword, GlobalSetting::SupervisorPassword},
                                       std::pair{&setup.UserPassword, GlobalSetting::UserPassword}})
        if (!given->empty())
            WriteText(image, {field}, *given);
    return HoldImage(model, image);
}

} // namespace zelvo::sim
