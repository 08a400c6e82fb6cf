/*
 * Keeps one armed flag per side and threshold: Arm only sets flags, Check clears those it reports,
 * and Reset starts them afresh.
 */
#include "LowTimeWarnings.h"

namespace tikora {

void LowTimeWarnings::Reset(const ClockState& state) {
    armed_ = {};
    Arm(state);
}

std::optional<std::int32_t> LowTimeWarnings::Check(const ClockState& state) {
    Arm(state);
    std::optional<std::int32_t> reached;
    auto& armed = armed_[state.SideToMove];
    for (std::size_t i = 0; i < LowTimeThresholds.size(); ++i) {
        if (armed[i] && state.TimeLeft[state.SideToMove] <= LowTimeThresholds[i]) {
            armed[i] = false;
            // Thresholds run from highest to lowest, so the last match wins: a fall from 70
            // seconds to 25 disarms two and returns 30 seconds.
            reached = LowTimeThresholds[i];
        }
    }
    return reached;
}

void LowTimeWarnings::Arm(const ClockState& state) {
    for (const Side side : {Side::White, Side::Black}) {
        for (std::size_t i = 0; i < LowTimeThresholds.size(); ++i) {
            if (state.TimeLeft[side] >= LowTimeThresholds[i] + LowTimeClearance) {
                armed_[side][i] = true;
            }
        }
    }
}

} // namespace tikora
