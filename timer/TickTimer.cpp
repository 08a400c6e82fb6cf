#include "timer/TickTimer.h"

#include <algorithm>
#include <utility>

namespace tikora {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

namespace {

// QTimer counts whole milliseconds; rounding up keeps a wake-up from ever
// coming before the tick is due.
milliseconds WholeMillisecondsAtLeast(nanoseconds delay) {
    return std::max(milliseconds{0}, std::chrono::ceil<milliseconds>(delay));
}

} // namespace

TickTimer::TickTimer(QObject* parent)
    : TickTimer(SystemClock(), parent) {}

TickTimer::TickTimer(const MonotonicClock& clock, QObject* parent)
    : QObject(parent)
    , clock_(clock) {
    // A coarse timer may wake up to 5 % early, and an early wake-up delivers
    // nothing, so the display would trail true time by almost a tick.
    wake_.setTimerType(Qt::PreciseTimer);
    wake_.setSingleShot(true);
    connect(&wake_, &QTimer::timeout, this, [this] {
        ++wakeUps_;
        DeliverDueTicks();
    });
}

void TickTimer::SetInterval(milliseconds interval) {
    interval_ = std::max(interval, milliseconds{1});
    if (enabled_) {
        StartSchedule();
    }
}

void TickTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    if (enabled_) {
        StartSchedule();
    } else {
        Disarm();
    }
}

void TickTimer::SetWakePlan(WakePlan plan) {
    plan_ = std::move(plan);
    Replan();
}

void TickTimer::Replan() {
    if (enabled_ && !delivering_) {
        ArmPlannedWake();
    }
}

void TickTimer::CatchUp() {
    if (enabled_ && DueTicks(clock_.Now()) > 0) {
        DeliverDueTicks();
    }
}

void TickTimer::DeliverDueTicks() {
    if (!enabled_) {
        return;
    }
    const std::int64_t due = DueTicks(clock_.Now());
    if (due > 0) {
        // Counted before the handlers run, so a handler that catches up gets
        // only the ticks that came due since.
        delivered_ += due;
        delivering_ = true;
        emit Timeout(due);
        delivering_ = false;
        if (!enabled_) {
            return; // a handler stopped the timer
        }
    }
    // A handler that started a fresh schedule had it armed the same way.
    ArmPlannedWake();
}

std::optional<nanoseconds> TickTimer::WakeTime() const {
    if (!armedDelay_) {
        return std::nullopt;
    }
    return DueTime(wakeTick_);
}

nanoseconds TickTimer::TimeToNextTick() const {
    return DueTime(delivered_ + 1) - clock_.Now();
}

nanoseconds TickTimer::DueTime(std::int64_t tick) const {
    return origin_ + tick * interval_;
}

std::int64_t TickTimer::DueTicks(nanoseconds now) const {
    const std::int64_t elapsed = std::max<std::int64_t>(0, (now - origin_) / interval_);
    return elapsed - delivered_;
}

std::int64_t TickTimer::LongestSleepTicks() const {
    return std::max<std::int64_t>(1, LongestSleep / interval_);
}

void TickTimer::StartSchedule() {
    origin_ = clock_.Now();
    delivered_ = 0;
    ArmPlannedWake();
}

void TickTimer::ArmWake(std::int64_t tick, nanoseconds now) {
    wakeTick_ = tick;
    armedDelay_ = WholeMillisecondsAtLeast(DueTime(tick) - now);
    wake_.start(*armedDelay_);
}

void TickTimer::ArmPlannedWake() {
    const std::int64_t ahead =
        plan_ ? std::clamp<std::int64_t>(plan_(), 1, LongestSleepTicks()) : 1;
    ArmWake(delivered_ + ahead, clock_.Now());
}

void TickTimer::Disarm() {
    wake_.stop();
    armedDelay_.reset();
}

} // namespace tikora
