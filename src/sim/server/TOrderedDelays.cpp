/*
 * Queues actions on a monotonic clock and runs them from one single-shot timer, in the order they
 * were posted.
 */
#include "server/TOrderedDelays.h"

#include <algorithm>

namespace zelvo::sim {

TOrderedDelays::TOrderedDelays(QObject* parent) : QObject(parent) {
    Clock.start();
    Timer.setSingleShot(true);
    Timer.setTimerType(Qt::PreciseTimer);
    connect(&Timer, &QTimer::timeout, this, &TOrderedDelays::RunDue);
}

void TOrderedDelays::Post(int delayMs, std::function<void()> action) {
    qint64 due = Clock.elapsed() + std::max(delayMs, 0);
    // Raising the due time to the last item's keeps the deque sorted, so RunDue need only look at
    // its front: Post(50) then Post(10) runs both at 50 ms, the first one first.
    if (!Items.empty())
        due = std::max(due, Items.back().Due);
    Items.push_back({due, std::move(action)});
    RunDue();
}

void TOrderedDelays::RunDue() {
    while (!Items.empty() && Items.front().Due <= Clock.elapsed()) {
        const std::function<void()> action = std::move(Items.front().Action);
        Items.pop_front();
        action();
    }
    if (!Items.empty())
        Timer.start(static_cast<int>(std::max<qint64>(Items.front().Due - Clock.elapsed(), 0)));
}

} // namespace zelvo::sim
