// The user interface's engine host for tests: texts read "T<id>" (common texts "C<id>").
#pragma once

#include "config/TDialogHost.h"
#include "support/TTestHost.h"
#include "text/TNLS.h"

#include <QString>

namespace zelvo::test {

// QT and QC return the texts T and C give for an id as QString, ready to compare with widget text.
inline QString QT(int id) {
    return QString::fromStdString(T(id));
}
inline QString QC(int id) {
    return QString::fromStdString(C(id));
}

class TUiTestHost : public TDialogHost {
public:
    // Fills ids 0 to 9999 with T and C texts, so ids outside that range get none; the clock is
    // fixed at one instant, so anything dated through Now() repeats.
    TUiTestHost() {
        for (int id = 0; id < 10000; ++id) {
            Nls.SetText(id, T(id));
            Nls.SetCommonText(id, C(id));
        }
        Clock = std::chrono::system_clock::from_time_t(1'700'000'000);
    }
    const TNLS& Texts() const override { return Nls; }
    std::chrono::system_clock::time_point Now() const override { return Clock; }
    // Records the topic and the rows instead of showing anything, so tests can check what was
    // requested.
    void ShowHelpTopic(int topic) override { HelpTopics.push_back(topic); }
    void ShowDifferences(const TGridRows& rows, const QFont&, const QPoint&) override { Differences = rows; }

    TNLS Nls;
    std::chrono::system_clock::time_point Clock;
    std::vector<int> HelpTopics;
    TGridRows Differences;
};

} // namespace zelvo::test
