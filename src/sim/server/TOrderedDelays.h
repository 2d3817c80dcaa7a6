// Runs actions after their delays, but never one before an action posted earlier: pieces of
// answers written to one stream keep the order in which they were planned, whatever their
// delays.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>

namespace zelvo::sim {

class TOrderedDelays : public QObject {
    Q_OBJECT
public:
    explicit TOrderedDelays(QObject* parent = nullptr);
    void Post(int delayMs, std::function<void()> action);

private:
    void RunDue();

    struct TItem {
        qint64 Due;
        std::function<void()> Action;
    };
    std::deque<TItem> Items;
    QElapsedTimer Clock;
    QTimer Timer;
};

} // namespace zelvo::sim
