// Records when one tick source delivered its ticks, against the schedule it
// should keep: one tick per whole interval since it was started.
//
// It only observes; it neither starts nor stops the source it listens to.
#pragma once

#include "Figures.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace tikora::bench {

class TickProbe {
public:
    using Clock = std::chrono::steady_clock;

    TickProbe(std::chrono::milliseconds interval)
        : interval_(interval) {}

    void Started() { started_ = Clock::now(); }
    // `ticks` came now, at once.
    void Delivered(std::int64_t ticks = 1) {
        deliveries_.insert(deliveries_.end(), ticks, Clock::now());
    }

    std::int64_t Ticks() const { return static_cast<std::int64_t>(deliveries_.size()); }
    std::int64_t WholeIntervalsUntil(Clock::time_point end) const {
        return (end - started_) / interval_;
    }
    // Time between consecutive deliveries.
    std::vector<std::chrono::nanoseconds> Gaps() const;
    // How long after its due time each tick came (negative: early).
    std::vector<std::chrono::nanoseconds> Lateness() const;

private:
    std::chrono::milliseconds interval_;
    Clock::time_point started_;
    std::vector<Clock::time_point> deliveries_;
};

inline std::vector<std::chrono::nanoseconds> TickProbe::Gaps() const {
    std::vector<std::chrono::nanoseconds> gaps;
    for (std::size_t i = 1; i < deliveries_.size(); ++i) {
        gaps.push_back(deliveries_[i] - deliveries_[i - 1]);
    }
    return gaps;
}

inline std::vector<std::chrono::nanoseconds> TickProbe::Lateness() const {
    std::vector<std::chrono::nanoseconds> lateness;
    for (std::size_t i = 0; i < deliveries_.size(); ++i) {
        const auto due = started_ + static_cast<std::int64_t>(i + 1) * interval_;
        lateness.push_back(deliveries_[i] - due);
    }
    return lateness;
}

} // namespace tikora::bench
