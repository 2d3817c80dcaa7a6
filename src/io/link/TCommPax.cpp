#include "link/TCommPax.h"

#include "link/ECommError.h"
#include "link/FrameWriter.h"

namespace zelvo {

TCommPax::TCommPax(QObject* parent) : TComm(parent) {
    Receiver.OnRxPacket = [this](std::uint16_t count, ConstBytes data) {
        if (OnRxPacket)
            OnRxPacket(count, data);
    };
    Receiver.OnRxChr = [this](std::uint8_t byte) {
        PurgeOut();
        if (OnRxChr)
            OnRxChr(byte);
        // Where no carrier line can tell, the modem's own word does.
        if (NoCarrier.Feed(byte) && !HasModemLines())
            emit RlsdChanged(false);
    };
    connect(this, &TComm::RxChar, this, &TCommPax::RxChar);
}

void TCommPax::WritePacket(std::uint8_t sequence, ConstBytes payload) {
    if (Dialogue > 0)
        return; // the engine's time-out repeats it once the line carries frames again
    Outgoing.clear();
    AppendSerialFrame(Outgoing, sequence, payload, FrameCrc(sequence, payload));
    Write(Outgoing); // a write that times out is not repeated; the engine's time-out is
}

void TCommPax::RxChar() {
    // A handler that waits for the port (a write, say) may let this run again inside itself;
    // the outer call goes on reading until nothing is left, so bytes keep their order.
    if (!Enabled() || Receiving)
        return;
    Receiving = true;
    struct TReset {
        bool& Flag;
        ~TReset() { Flag = false; }
    } reset{Receiving};
    try {
        for (int count = ReadWaiting(Work); count > 0; count = ReadWaiting(Work)) {
            const ConstBytes received = ConstBytes(Work).first(static_cast<std::size_t>(count));
            if (ModemMode)
                ModemText.Append(received);
            else
                Receiver.Feed(received);
        }
    } catch (const ECommError& error) {
        Close();
        emit PortFailed(QString::fromStdString(error.what()));
    }
}

bool TCommPax::Set(const std::string& settings, std::string& error) {
    const auto line = PortLineOf(settings, Line(), error);
    if (!line)
        return false;
    SetLine(*line);
    return true;
}

} // namespace zelvo
