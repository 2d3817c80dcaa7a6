/*
 * Implements the receiver's state machine. Feed steps through the start pair, the two length bytes
 * (low byte first) and the data, and each step has an escape state that expects the second byte of
 * a doubled 0xEE. StartPacket, Store and FinishFrame set up, fill and close the frame buffer and
 * its running CRC. Any abandoned state falls back to idle at the end of the same Feed call.
 */
#include "link/TFrameReceiver.h"

#include <algorithm>

#include "link/Crc32.h"

namespace zelvo {

namespace {
constexpr std::uint8_t Idle = 0, StartSeen = 1, LengthLow = 2, LengthHigh = 3, Data = 4;
constexpr std::uint8_t LengthLowEscape = 20, LengthHighEscape = 30, DataEscape = 40;
constexpr std::uint8_t TooLong = 200, Broken = 201;
} // namespace

void TFrameReceiver::SetMaxPacketSize(std::size_t size) {
    MaxPayload = std::min(size, Frame::MaxPacketSizeLimit);
}

bool TFrameReceiver::StartPacket() {
    // Length counts the sequence byte plus the payload. With MaxPayload 256, a length of 257 is
    // taken and 258 is dropped.
    if (Length > MaxPayload + 1)
        return false;
    Crc = Crc32Start;
    Received = 0;
    return true;
}

bool TFrameReceiver::TestCrc() const {
    return Crc32Finish(Crc) == GetLe32(Buffer, Length);
}

void TFrameReceiver::Store(std::uint8_t byte) {
    // Only the first byte of a doubled 0xEE is stored, because DataEscape never calls Store.
    Buffer[Received++] = byte;
    // Only the sequence byte and the payload count; the four bytes after them are the CRC.
    if (Received <= Length)
        Crc = Crc32Update(Crc, byte);
}

void TFrameReceiver::FinishFrame() {
    if (!TestCrc()) {
        RxState = Broken;
        return;
    }
    RxState = Idle;
    if (OnRxPacket)
        OnRxPacket(Length, ConstBytes(Buffer.data(), Length));
}

void TFrameReceiver::Feed(std::uint8_t b) {
    switch (RxState) {
    case Idle:
        if (b == Frame::Start)
            RxState = StartSeen;
        else if (OnRxChr)
            OnRxChr(b);
        break;
    case StartSeen:
        if (b == Frame::Start2)
            RxState = LengthLow;
        else if (b != Frame::Start)
            RxState = Idle; // the byte after a lone 0xEE is not reported
        break;
    case LengthLow:
        Length = b;
        // The first 0xEE of a doubled length byte is already in Length, so the escape state needs
        // only to confirm it.
        RxState = b == Frame::Start ? LengthLowEscape : LengthHigh;
        break;
    case LengthLowEscape:
        // 0xEE followed by the second start byte is a new frame start, so the half-read frame is
        // given up and its length is read again.
        RxState = b == Frame::Start2 ? LengthLow : b == Frame::Start ? LengthHigh : Broken;
        break;
    case LengthHigh:
        Length = static_cast<std::uint16_t>(Length | (b << 8));
        if (b == Frame::Start)
            RxState = LengthHighEscape;
        else
            RxState = StartPacket() ? Data : TooLong;
        break;
    case LengthHighEscape:
        if (b == Frame::Start2)
            RxState = LengthLow;
        else if (b == Frame::Start)
            RxState = StartPacket() ? Data : TooLong;
        else
            RxState = Broken;
        break;
    case Data:
        Store(b);
        if (b == Frame::Start)
            RxState = DataEscape;
        else if (Received == Length + Frame::CrcSize)
            FinishFrame();
        break;
    case DataEscape:
        if (b == Frame::Start2) {
            RxState = LengthLow; // a new frame starts; the stored 0xEE goes with the old one
        } else if (b == Frame::Start) {
            if (Received == Length + Frame::CrcSize)
                FinishFrame();
            else
                RxState = Data;
        } else {
            RxState = Broken;
        }
        break;
    default:
        RxState = Idle;
        break;
    }
    // Resetting here means the byte that broke a frame is never reported as a stray byte.
    if (RxState >= TooLong)
        RxState = Idle;
}

} // namespace zelvo
