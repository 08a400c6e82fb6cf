// When the players next see the running clock change, so that the tick
// source can sleep through the ticks that change nothing on screen.
//
// The read-outs show whole seconds and the gauges whole percent, so most
// ticks leave the picture as it is. TicksUntilPictureChanges simulates the
// coming ticks of the engine's Tick on a copy of the state and counts up to
// the first whose refresh would show something other than `shown`, or that
// brings the running clock to zero, or that times it out. It knows nothing of
// switches or field edits: whoever changes its inputs asks again.
#pragma once

#include "display/ClockDisplay.h"

#include <cstdint>

namespace tikora {

// What a gauge of the window paints for a view's value.
constexpr int GaugePercent(int value) {
    return WholePercent(value, 0, GaugeMax);
}

// Whether two views paint the same picture.
bool SamePicture(const ClockView& a, const ClockView& b);

// At least 1; at most one second of ticks, the longest a read-out can stand still.
std::int64_t TicksUntilPictureChanges(const ClockState& state, std::int32_t startTimeMinutes,
                                      const ClockView& shown);

} // namespace tikora
