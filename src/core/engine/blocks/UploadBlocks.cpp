// The two software uploads: the exchange's own software in 256-byte chunks (113 memory
// check, 110 preparation, 111 chunks, 112 completion) and the ISDN modules' software in
// 128-byte records (103 start and end, 104 records).
#include <algorithm>

#include "config/TData.h"
#include "engine/ServiceCommands.h"
#include "engine/TTransferEngine.h"
#include "engine/TTransferView.h"
#include "engine/blocks/Blocks.h"
#include "engine/blocks/ServiceAnswers.h"
#include "text/Cp1250.h"

namespace zelvo::blocks {

namespace {

constexpr std::size_t IsdnRecordSize = 128;
constexpr std::size_t ChunkSize = 256;
// The completion request carries the file name after five bytes; a longer name is cut so the
// request stays within the request buffer.
constexpr std::size_t NameLimit = 255;

// A numbered piece of the upload file: the command, the piece's number high byte first, and
// the file's bytes from offset (zeros past its end).
std::size_t BuildPiece(const TBlockCall& call, Bytes buffer, std::uint8_t command, std::size_t offset,
                       std::size_t size) {
    const TServiceState& service = call.Data.Service;
    buffer[0] = command;
    SetBe16(buffer, 1, static_cast<std::uint16_t>(service.RecordCounter));
    const Bytes piece = buffer.subspan(3, size);
    std::ranges::fill(piece, 0);
    const std::vector<std::uint8_t>& file = service.UploadData;
    if (offset < file.size())
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(offset), std::min(size, file.size() - offset),
                    piece.begin());
    return 3 + size;
}

// The answer to a piece: 0 takes the next piece, 2 names the piece the exchange expects (a
// status 2 without that number is not this request's answer); the block repeats until every
// piece is in.
int PieceAnswer(TBlockCall& call, ConstBytes answer) {
    if (answer.empty())
        return Result::NotForThisBlock;
    TServiceState& service = call.Data.Service;
    if (answer[0] == 0) {
        ++service.RecordCounter;
    } else if (answer[0] == 2) {
        if (answer.size() < 3)
            return Result::NotForThisBlock;
        service.RecordCounter = GetBe16(answer, 1);
    } else {
        return StatusResult(answer[0]);
    }
    if (TTransferView* view = call.Engine.View())
        view->SetProgress(static_cast<int>(std::min<std::uint32_t>(service.RecordCounter, 0x7FFFFFFF)));
    if (service.RecordCounter < service.RecordTotal)
        --call.Engine.SequenceIndex;
    return Result::BlockDone;
}

class TIsdnControlBlock : public TBlock {
public:
    std::size_t Build(TBlockCall& call, Bytes buffer) const override {
        if (!OnWire(call))
            return 0;
        const TServiceState& service = call.Data.Service;
        buffer[0] = Command::IsdnControl;
        buffer[1] = service.IsdnModuleMask;
        buffer[2] = service.RecordCounter == 0 ? 9 : 8; // start, or end after the records
        return 3;
    }
    int Answer(TBlockCall&, ConstBytes answer) const override { return StatusOnly(answer); }
    std::size_t ExpectedAnswerLength(TBlockCall&) const override { return 1; }
};

class TIsdnRecordBlock : public TBlock {
public:
    std::size_t Build(TBlockCall& call, Bytes buffer) const override {
        if (!OnWire(call))
            return 0;
        return BuildPiece(call, buffer, Command::IsdnRecord, call.Data.Service.RecordCounter * IsdnRecordSize,
                          IsdnRecordSize);
    }
    int Answer(TBlockCall& call, ConstBytes answer) const override { return PieceAnswer(call, answer); }
    // A piece taken is answered with its status alone; a stream transport need not wait for more.
    std::size_t ExpectedAnswerLength(TBlockCall&) const override { return 1; }
};

class TPrepareBlock : public TBlock {
public:
    std::size_t Build(TBlockCall& call, Bytes buffer) const override {
        if (!OnWire(call))
            return 0;
        buffer[0] = Command::Prepare;
        buffer[1] = call.Data.Service.ExternalFlash ? 1 : 0;
        return 2;
    }
    int Answer(TBlockCall&, ConstBytes answer) const override { return StatusOnly(answer); }
    std::size_t ExpectedAnswerLength(TBlockCall&) const override { return 1; }
};

class TChunkBlock : public TBlock {
public:
    std::size_t Build(TBlockCall& call, Bytes buffer) const override {
        if (!OnWire(call))
            return 0;
        const TServiceState& service = call.Data.Service;
        return BuildPiece(call, buffer, Command::Chunk,
                          service.UploadOffset + static_cast<std::size_t>(service.RecordCounter) * ChunkSize,
                          ChunkSize);
    }
    int Answer(TBlockCall& call, ConstBytes answer) const override { return PieceAnswer(call, answer); }
    // A piece taken is answered with its status alone; a stream transport need not wait for more.
    std::size_t ExpectedAnswerLength(TBlockCall&) const override { return 1; }
};

class TCompleteBlock : public TBlock {
public:
    std::size_t Build(TBlockCall& call, Bytes buffer) const override {
        if (!OnWire(call))
            return 0;
        const TServiceState& service = call.Data.Service;
        buffer[0] = Command::Complete;
        SetBe32(buffer, 1, service.UploadCrc);
        std::string name = Utf8ToCp1250Replacing(service.UploadName);
        name.resize(std::min(name.size(), NameLimit));
        std::ranges::copy(name, buffer.begin() + 5);
        return 5 + name.size();
    }
    int Answer(TBlockCall&, ConstBytes answer) const override { return StatusOnly(answer); }
    std::size_t ExpectedAnswerLength(TBlockCall&) const override { return 1; }
};

class TMemoryBlock : public TBlock {
public:
    std::size_t Build(TBlockCall& call, Bytes buffer) const override {
        return OnWire(call) && call.Mode == 1 ? CommandOnly(buffer, Command::Memory) : 0;
    }
    int Answer(TBlockCall& call, ConstBytes answer) const override {
        if (answer.empty())
            return Result::NotForThisBlock;
        if (answer[0] != 0)
            return StatusResult(answer[0]);
        if (answer.size() < 2)
            return Result::NotForThisBlock; // the byte that decides never came
        const Bytes info = call.Data.Table(TTableId::ExchangeInfo);
        const ConstBytes received = answer.subspan(1, std::min(answer.size() - 1, info.size()));
        std::ranges::copy(received, info.begin());
        switch (received[0]) {
        case 0:
            return Result::BlockDone;
        case 255: // the exchange's software runs: no memory for new software
            return Result::NoUploadMemory;
        default: // a boot loader without an external flash memory
            return call.Data.Service.ExternalFlash ? Result::NoExternalFlash : Result::BlockDone;
        }
    }
};

} // namespace

const TBlock& IsdnUploadControl() {
    static const TIsdnControlBlock block;
    return block;
}
const TBlock& IsdnUploadRecord() {
    static const TIsdnRecordBlock block;
    return block;
}
const TBlock& UploadPreparation() {
    static const TPrepareBlock block;
    return block;
}
const TBlock& UploadChunk() {
    static const TChunkBlock block;
    return block;
}
const TBlock& UploadCompletion() {
    static const TCompleteBlock block;
    return block;
}
const TBlock& ExchangeMemory() {
    static const TMemoryBlock block;
    return block;
}

} // namespace zelvo::blocks
