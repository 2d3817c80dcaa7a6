// The exchange the simulator serves: the model, the fault counter shared by every transport,
// and the request log. The servers hand it each request payload and carry out the answer it
// plans. The model is given whole, so it may come from a setup or from anywhere else.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/TExchangeModel.h"
#include "server/TSimFaults.h"

namespace zelvo::sim {

struct TPlannedAnswer {
    std::optional<std::vector<std::uint8_t>> Payload; // nothing: the exchange stays silent
    TAnswerFaults Faults;
};

class TSimExchange : public QObject {
    Q_OBJECT
public:
    TSimExchange(TExchangeModel model, const TSimFaults& faults, bool log, QObject* parent = nullptr);

    TPlannedAnswer Answer(ConstBytes request, const char* transport);

    // How many bytes of a TCP stream make its first request: TCP carries bare payloads, so a
    // request's end follows from its command and, for a write, the part's size. Nothing when
    // more bytes are needed.
    std::optional<std::size_t> RequestLength(ConstBytes stream) const;

    const TSimFaults& Faults() const { return Plan; }
    TExchangeModel& Model() { return Exchange; }

signals:
    // The end of a write was answered: the write's tables are all in. Emitted before the
    // answer goes out, so whatever is done on it is done before the program hears the end.
    void WriteCompleted();

private:
    TExchangeModel Exchange;
    TSimFaults Plan;
    TFaultCounter Counter;
    bool Log;
};

} // namespace zelvo::sim
