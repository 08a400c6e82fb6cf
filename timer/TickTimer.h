// A periodic tick source that never loses a tick the machine failed to deliver.
//
// TickTimer keeps a schedule on a monotonic clock: the n-th tick after it was
// enabled is due at enable time + n x interval. Whenever it wakes it emits
// Timeout(count) with the number of ticks that have come due since the last
// emission, so a handler that counts them always counts the whole intervals
// elapsed, however long the event loop was held up: a busy machine, a
// debugger, SIGSTOP. A stall of any length is one emission, which the handler
// applies in one step, so catching up never holds up the window. It never
// emits a tick before it is due.
//
// Enabling from off starts a fresh schedule; disabling stops at once and drops
// every tick not yet emitted; setting the state it already has changes
// nothing. It does not measure or correct the handler's own run time.
//
// A wake plan lets it sleep through ticks that would change nothing the user
// sees: those ticks are still emitted, all of them, at the next wake-up or at
// the next CatchUp, which the owner calls before it handles a user event.
// Without a plan it wakes at every tick.
#pragma once

#include "timer/MonotonicClock.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace tikora {

class TickTimer : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds DefaultInterval{100};
    // The longest the wake-up sleeps, whatever the plan says.
    static constexpr std::chrono::seconds LongestSleep{10};

    explicit TickTimer(QObject* parent = nullptr);
    // The clock must outlive the timer.
    explicit TickTimer(const MonotonicClock& clock, QObject* parent = nullptr);

    // Intervals under 1 ms are taken as 1 ms. Changing it while enabled
    // starts a fresh schedule.
    void SetInterval(std::chrono::milliseconds interval);
    std::chrono::milliseconds Interval() const { return interval_; }

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }

    // Gives the number of ticks after the last one emitted at which the next
    // wake-up is due; taken as 1 to LongestSleep. Empty: every tick.
    using WakePlan = std::function<std::int64_t()>;
    void SetWakePlan(WakePlan plan);
    // Re-arms the wake-up for what the plan says now; call it when the
    // plan's inputs changed. Ignored while ticks are being emitted, whose
    // end asks the plan anyway.
    void Replan();
    // Emits every tick already due, if any: the state a wake-up at every
    // tick would have left by now.
    void CatchUp();

    // What the wake-up runs: emits every tick due by now, then re-arms the
    // wake-up for the tick the plan names. Public so tests can drive it by hand.
    void DeliverDueTicks();

    // The delay the pending wake-up was armed with; none while disabled.
    std::optional<std::chrono::milliseconds> ArmedDelay() const { return armedDelay_; }
    // The clock's time at which the pending wake-up is due; none while disabled.
    std::optional<std::chrono::nanoseconds> WakeTime() const;
    // Wake-ups of its timer since construction, for measuring.
    std::int64_t WakeUps() const { return wakeUps_; }
    // Ticks emitted since the schedule last started.
    std::int64_t DeliveredTicks() const { return delivered_; }
    // Time from now until the next tick is due (zero or less if overdue).
    std::chrono::nanoseconds TimeToNextTick() const;

signals:
    // `ticks` (at least 1) have come due since the last emission, to be
    // counted as that many ticks in a row.
    void Timeout(std::int64_t ticks);

private:
    std::chrono::nanoseconds DueTime(std::int64_t tick) const;
    std::int64_t DueTicks(std::chrono::nanoseconds now) const;
    std::int64_t LongestSleepTicks() const;
    void StartSchedule();
    // Wakes up when the given tick of the schedule is due.
    void ArmWake(std::int64_t tick, std::chrono::nanoseconds now);
    void ArmPlannedWake();
    void Disarm();

    const MonotonicClock& clock_;
    QTimer wake_;
    std::chrono::milliseconds interval_ = DefaultInterval;
    bool enabled_ = false;
    std::chrono::nanoseconds origin_{0};
    std::int64_t delivered_ = 0;
    std::optional<std::chrono::milliseconds> armedDelay_;
    std::int64_t wakeTick_ = 0;
    WakePlan plan_;
    // Ticks are being emitted: a replan waits for the emission's end.
    bool delivering_ = false;
    std::int64_t wakeUps_ = 0;
};

} // namespace tikora
