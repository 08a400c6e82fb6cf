#include "PictureChange.h"

#include "clock/TickRule.h"

namespace tikora {
namespace {

// The seconds of a running read-out change at least every ten ticks.
constexpr std::int64_t MaxTicksWithoutChange = 10;

// A view as the window paints it: each gauge by its whole percent.
ClockView AsPainted(ClockView view) {
    for (SideView& side : view.Sides) {
        side.Gauge = GaugePercent(side.Gauge);
    }
    return view;
}

} // namespace

bool SamePicture(const ClockView& a, const ClockView& b) {
    return AsPainted(a) == AsPainted(b);
}

// The ticks run on a copy of the state by the engine's own rule; the guard
// they lower is never shown.
std::int64_t TicksUntilPictureChanges(const ClockState& state, std::int32_t startTimeMinutes,
                                      const ClockView& shown) {
    ClockState next = state;
    const std::int32_t& running = next.TimeLeft[next.SideToMove];
    for (std::int64_t ticks = 1; ticks < MaxTicksWithoutChange; ++ticks) {
        if (CountTick(next) == TickOutcome::TimedOut) {
            return ticks;
        }
        if (running == 0 || !SamePicture(ComputeClockView(next, startTimeMinutes), shown)) {
            return ticks;
        }
    }
    return MaxTicksWithoutChange;
}

} // namespace tikora
