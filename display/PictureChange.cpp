#include "PictureChange.h"

#include "clock/TickRule.h"

namespace tikora {
namespace {

// The seconds of a running read-out change at least every ten ticks.
constexpr std::int64_t MaxTicksWithoutChange = 10;

} // namespace

bool SamePicture(const ClockView& a, const ClockView& b) {
    return a.TimeWhite == b.TimeWhite && a.TimeBlack == b.TimeBlack && a.Moves == b.Moves &&
           a.PlayCaption == b.PlayCaption && a.ShapeWhiteVisible == b.ShapeWhiteVisible &&
           a.ShapeBlackVisible == b.ShapeBlackVisible &&
           GaugePercent(a.GaugeWhite) == GaugePercent(b.GaugeWhite) &&
           GaugePercent(a.GaugeBlack) == GaugePercent(b.GaugeBlack);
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
