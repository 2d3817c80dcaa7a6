// One block id's request builder and answer handler. Configuration blocks carry a table in
// parts; service blocks carry commands. The engine knows blocks only through this interface.
#pragma once

#include <cstddef>
#include <cstdint>

#include "config/Bytes.h"

namespace zelvo {

class TData;
class TTransferEngine;

enum class TBuildVariant : std::uint8_t {
    Wire,        // a request for the exchange
    ForcedWrite, // a record of the configuration file: every table as a write payload
};

struct TBlockCall {
    TData& Data;
    TTransferEngine& Engine;
    int BlockId;
    std::uint8_t Part;
    std::uint8_t Mode; // 0 read, 1 write
    TBuildVariant Variant = TBuildVariant::Wire;
    // When set, the layouts and limits of this version apply (files are always written
    // under the program's own version).
    std::uint16_t VersionOverride = 0;
    // Set by a block that cannot build its request faithfully (a part larger than its table
    // holds): the operation fails instead of sending bytes that are not the configuration's.
    bool Unbuildable = false;

    // The software version whose layouts the bytes follow: the exchange's own when writing
    // to it, the image's otherwise (after a read or a file load the image carries the
    // version it came from).
    std::uint16_t LayoutVersion() const;
    std::uint16_t EffectiveLayoutVersion() const;
};

// How many parts a block carries in one call, and where the current part stands among them;
// Count 0 when the block cannot tell. Lines: each part is one line's record.
struct TPartCount {
    std::size_t Count = 0;
    std::size_t Position = 0; // 1-based
    bool Lines = false;
};

class TBlock {
public:
    virtual ~TBlock() = default;
    // Fills the request buffer; 0 when there is nothing to send for this part.
    virtual std::size_t Build(TBlockCall& call, Bytes buffer) const = 0;
    // Interprets an answer (status byte first) and returns the engine's result code.
    virtual int Answer(TBlockCall& call, ConstBytes answer) const = 0;
    // The length an answer to this request has when the layout fixes it; 0 when unknown.
    virtual std::size_t ExpectedAnswerLength(TBlockCall& /*call*/) const { return 0; }
    // Whether an answer may run longer than ExpectedAnswerLength, which is then only its least.
    virtual bool AnswerMayRunLonger(TBlockCall& /*call*/) const { return false; }
    // The parts this call's block carries, for the progress a person sees.
    virtual TPartCount PartsToCarry(const TBlockCall& /*call*/) const { return {}; }
};

// The handler of a block id, or null for ids nothing handles (including -1).
const TBlock* FindBlock(int blockId);

// Engine result codes.
namespace Result {
inline constexpr int NotForThisBlock = 0;
// The exchange's own statuses that mean more than "repeat the request".
inline constexpr int StatusAbort = 1;
inline constexpr int StatusError12 = 12; // shown with its number
inline constexpr int StatusWrongPassword = 13;
inline constexpr int StatusNotAllowedNow = 14;
inline constexpr int BlockDone = 128;
inline constexpr int NextPart = 129;
inline constexpr int WrongBlock = 132;
inline constexpr int TypeCheckFailed = 134;
inline constexpr int SecondCheckFailed = 135;
inline constexpr int DataNotAccepted = 136; // the request is repeated
inline constexpr int NoUploadMemory = 137;  // the exchange has no room for new software
inline constexpr int NoExternalFlash = 138;
inline constexpr int HardwareDiffers = 141;
inline constexpr int IdentityTooLong = 143;
inline constexpr int SecondCheckOther = 144;
inline constexpr int Refused = 145;
// The image does not fit the older layouts of the exchange it is to be written to.
inline constexpr int DoesNotFitExchange = 146;
// A downloaded record or trace piece could not be kept: the operation stops where it is (the
// block has written the reason into the second line).
inline constexpr int NotKept = 147;
// Some ISDN modules are not ready for their software: the dialog asks what to do (the block
// has put their numbers into the first line).
inline constexpr int ModulesNotReady = 148;
// A status byte of the exchange from 128 up, which the engine's own results would otherwise
// shadow: this base plus the byte.
inline constexpr int ForeignStatus = 1000;
} // namespace Result

// The engine result of an answer's non-zero status byte: the byte itself, except that a byte
// that reads like one of the engine's own results (128 and up) stays a status the engine
// does not know, so no exchange can make it skip a check by answering "done".
constexpr int StatusResult(std::uint8_t status) {
    return status >= Result::BlockDone ? Result::ForeignStatus + status : status;
}

} // namespace zelvo
