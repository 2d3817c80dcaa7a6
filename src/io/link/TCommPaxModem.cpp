// The modem dialogue of the serial packet port: commands sent as text, answers searched for
// after their echo, and hanging up.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "link/ECommError.h"
#include "link/TCommPax.h"

namespace zelvo {

namespace {
constexpr int Round = 5; // ms between looks at what came

// Marks the modem dialogue as running for as long as it lives; dialogues may nest (Cancel
// hangs up from within a request).
struct TInDialogue {
    explicit TInDialogue(int& depth) : Depth(depth) { ++Depth; }
    ~TInDialogue() { --Depth; }
    TInDialogue(const TInDialogue&) = delete;
    TInDialogue& operator=(const TInDialogue&) = delete;
    int& Depth;
};
} // namespace

void TCommPax::WaitMs(int ms) {
    QEventLoop loop;
    QTimer::singleShot(std::max(ms, 0), &loop, &QEventLoop::quit);
    loop.exec();
}

void TCommPax::ShowModem(const std::string& text) {
    if (ModemLabel)
        ModemLabel(text);
}

int TCommPax::ModemRequest(const std::string& command, int timeoutMs) {
    const TInDialogue inDialogue(Dialogue);
    Cancel = false;
    ModemMode = true;
    struct TModeOff {
        bool& Mode;
        ~TModeOff() { Mode = false; }
    } modeOff{ModemMode};
    ShowModem(command);
    ModemText.Clear();
    const std::string sent = command + "\r";
    try {
        Write(ConstBytes(reinterpret_cast<const std::uint8_t*>(sent.data()), sent.size()));
    } catch (const ECommError&) {
        return ModemResult::NoEcho; // nothing reached the modem to echo
    }

    QElapsedTimer clock;
    clock.start();
    std::optional<std::size_t> after;
    while (!(after = AfterEcho(ModemText.Contents(), command)) && !Cancel) {
        if (clock.elapsed() >= ModemTimes.Echo)
            return ModemResult::NoEcho;
        WaitMs(Round);
    }
    clock.restart();
    for (;;) {
        if (Cancel) {
            ModemMode = false;
            ModemStop();
            return ModemResult::Cancelled;
        }
        if (after) {
            const std::string_view text = std::string_view(ModemText.Contents()).substr(*after);
            if (const std::optional<TModemAnswer> answer = FindModemAnswer(text)) {
                // A CONNECT line is shown once it has ended, or when the time is up.
                if (answer->Whole || clock.elapsed() >= timeoutMs) {
                    if (answer->Result != ModemResult::Ok)
                        ShowModem(answer->Shown);
                    return answer->Result;
                }
            }
        }
        if (clock.elapsed() >= timeoutMs)
            return ModemResult::NoAnswer;
        WaitMs(Round);
    }
}

int TCommPax::ModemOutPut(const std::string& command, int timeoutMs) {
    // The modem's command buffer holds the command, its carriage return and a zero: a longer
    // command would be cut, and a cut number dials someone else.
    if (command.size() > ModemCommandLimit || command.find_first_of("\r\n") != std::string::npos)
        return ModemResult::Refused;
    return ModemRequest(command, timeoutMs);
}

int TCommPax::ModemStart(const std::string& init, bool pulse, const std::string& number) {
    const std::string dial = (pulse ? "ATDP" : "ATDT") + number;
    if (init.size() > ModemCommandLimit || dial.size() > ModemCommandLimit)
        return ModemResult::Refused; // refused before anything is sent
    if (const int result = ModemOutPut("AT&F", ModemTimes.Setup); result != ModemResult::Ok)
        return result;
    if (!init.empty())
        if (const int result = ModemOutPut(init, ModemTimes.Setup); result != ModemResult::Ok)
            return result;
    if (number.empty())
        return ModemResult::Ok;
    return ModemOutPut(dial, ModemTimes.Dial);
}

int TCommPax::ModemStop() {
    const TInDialogue inDialogue(Dialogue);
    ShowModem("+++");
    try {
        for (int i = 0; i < 3; ++i) {
            const std::uint8_t plus = '+';
            Write(ConstBytes(&plus, 1));
            WaitMs(ModemTimes.PlusPause);
        }
        WaitMs(ModemTimes.Guard);
        const std::string hangUp = "ATH\r";
        Write(ConstBytes(reinterpret_cast<const std::uint8_t*>(hangUp.data()), hangUp.size()));
        ShowModem("ATH");
        QElapsedTimer clock;
        clock.start();
        while (Rlsd() && clock.elapsed() < ModemTimes.CarrierGone)
            WaitMs(Round);
        // Only a port that has the modem's lines can drop DTR, and only there does a carrier
        // that stays tell anything.
        if (HasModemLines() && Rlsd()) {
            SetDTR(false);
            ShowModem("DTR off");
            WaitMs(ModemTimes.DtrOff);
            SetDTR(true);
            ShowModem("DTR on");
        }
    } catch (const ECommError&) {
        // A port that went away has hung up by itself.
    }
    return ModemResult::Ok;
}

} // namespace zelvo
