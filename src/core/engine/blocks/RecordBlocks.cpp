// What the exchange hands over piece by piece, and what it is told about its site: the ISDN
// module trace (107), the accounting and log records (115) and the site data (118).
#include <algorithm>
#include <ostream>
#include <string>

#include "config/TData.h"
#include "engine/ServiceCommands.h"
#include "engine/TEngineHost.h"
#include "engine/TTransferEngine.h"
#include "engine/TTransferView.h"
#include "engine/blocks/Blocks.h"
#include "engine/blocks/ServiceAnswers.h"
#include "text/Cp1250.h"

namespace zelvo::blocks {

namespace {

// Each site text is cut to this many bytes before its zero, so the request always fits.
constexpr std::size_t SiteTextLimit = 79;
constexpr int RingSize = 65536;

class TTraceBlock : public TBlock {
public:
    std::size_t Build(TBlockCall& call, Bytes buffer) const override {
        if (!OnWire(call))
            return 0;
        buffer[0] = Command::Trace;
        buffer[1] = static_cast<std::uint8_t>(call.Data.Service.IsdnModule);
        return 2;
    }
    int Answer(TBlockCall& call, ConstBytes answer) const override {
        if (answer.empty())
            return Result::NotForThisBlock;
        if (answer[0] != 0)
            return StatusResult(answer[0]);
        if (answer.size() < 2)
            return Result::NotForThisBlock;
        const TServiceState& service = call.Data.Service;
        if (answer[1] != static_cast<std::uint8_t>(service.IsdnModule))
            return Result::WrongBlock;
        if (answer.size() < 3)
            return Result::BlockDone; // the module has nothing more
        const ConstBytes piece = answer.subspan(2);
        if (service.TraceOut) {
            service.TraceOut->write(reinterpret_cast<const char*>(piece.data()),
                                    static_cast<std::streamsize>(piece.size()));
            if (!*service.TraceOut) {
                if (TTransferView* view = call.Engine.View())
                    view->SetSecondLine(call.Engine.Text(9351));
                return Result::NotKept;
            }
        }
        return Result::NextPart;
    }
};

class TRecordsBlock : public TBlock {
public:
    std::size_t Build(TBlockCall& call, Bytes buffer) const override {
        if (!OnWire(call))
            return 0;
        const TLogPosition& position = call.Data.Host().LogPosition();
        buffer[0] = Command::Records;
        buffer[1] = position.Known ? 1 : 0;
        SetBe16(buffer, 2, position.Known ? position.Value : 0);
        return 4;
    }
    int Answer(TBlockCall& call, ConstBytes answer) const override {
        if (answer.empty())
            return Result::NotForThisBlock;
        if (answer[0] != 0)
            return StatusResult(answer[0]);
        // The status, the loss flag and the new position; an end position, when there is
        // more, must be whole.
        if (answer.size() < 4 || answer.size() == 5)
            return Result::NotForThisBlock;
        TData& data = call.Data;
        TEngineHost& host = data.Host();
        TTransferEngine& engine = call.Engine;
        TLogPosition& position = host.LogPosition();
        const std::uint16_t reached = GetBe16(answer, 2);
        ShowProgress(call, answer, position, reached);

        if (answer[1] != 0) {
            // Records the exchange overwrote before they were fetched; its ring counts modulo
            // its size, and a position not known yet counts as the one before the first.
            const std::uint16_t before = position.Known ? position.Value : 0xFFFF;
            const std::string lost = std::to_string(static_cast<std::uint16_t>(reached - before)) + " byte";
            for (const int text : {8013, 8012})
                if (!Store(call, engine.Text(text) + lost))
                    return Result::NotKept;
        }
        if (answer.size() <= 4) {
            position = {true, reached};
            return Result::BlockDone;
        }
        if (!host.StoreLogRecord(answer.subspan(6)))
            return NotStored(call);
        // Only a record that was kept moves the position on: the next download asks for it again.
        position = {true, reached};
        return Result::NextPart;
    }

private:
    static void ShowProgress(TBlockCall& call, ConstBytes answer, const TLogPosition& position, std::uint16_t reached) {
        TTransferView* view = call.Engine.View();
        if (!view)
            return;
        if (answer.size() > 4) {
            const int end = GetBe16(answer, 4);
            int minimum = view->ProgressMinimum();
            if (minimum == -1) {
                minimum = position.Known ? position.Value : reached;
                view->SetProgressRange(minimum, end < minimum ? end + RingSize : end);
            }
            // Past the ring's end the positions start again below where the download began.
            view->SetProgress(reached < minimum ? reached + RingSize : reached);
            ++call.Data.Service.RecordCounter;
        } else {
            const int minimum = view->ProgressMinimum();
            view->SetProgressRange(minimum, minimum + 1);
            view->SetProgress(minimum + 1);
        }
    }
    static bool Store(TBlockCall& call, const std::string& line) {
        const std::string bytes = Utf8ToCp1250Replacing(line);
        if (call.Data.Host().StoreLogRecord({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}))
            return true;
        NotStored(call);
        return false;
    }
    static int NotStored(TBlockCall& call) {
        if (TTransferView* view = call.Engine.View())
            view->SetSecondLine(call.Engine.Text(9352));
        return Result::NotKept;
    }
};

class TSiteDataBlock : public TBlock {
public:
    std::size_t Build(TBlockCall& call, Bytes buffer) const override {
        if (!OnWire(call) || call.Mode != 1)
            return 0;
        const TSiteData& site = call.Data.Service.Site;
        buffer[0] = Command::SiteData;
        buffer[1] = 0;
        std::size_t at = 2;
        // The exchange's processor reads the key in its own little-endian order.
        for (const std::uint32_t value : site.Key) {
            SetLe32(buffer, at, value);
            at += 4;
        }
        for (const std::string* text : {&site.Dealer, &site.Technician, &site.Customer}) {
            std::string bytes = Utf8ToCp1250Replacing(*text);
            bytes.resize(std::min(bytes.size(), SiteTextLimit));
            std::ranges::copy(bytes, buffer.begin() + static_cast<std::ptrdiff_t>(at));
            at += bytes.size();
            buffer[at++] = 0;
        }
        return at;
    }
    int Answer(TBlockCall&, ConstBytes answer) const override { return StatusOnly(answer); }
    std::size_t ExpectedAnswerLength(TBlockCall&) const override { return 1; }
};

} // namespace

const TBlock& IsdnTrace() {
    static const TTraceBlock block;
    return block;
}
const TBlock& LogRecords() {
    static const TRecordsBlock block;
    return block;
}
const TBlock& SiteData() {
    static const TSiteDataBlock block;
    return block;
}

} // namespace zelvo::blocks
