/*
 * Turns a clock state into the texts and gauge values of one view. ComputeClockView has
 * ComputeSideView build each side, then adds the move count and the caption. Time left comes in
 * tenths and the start time in minutes, so GaugeValue brings both to tenths before dividing.
 */
#include "ClockDisplay.h"

#include <algorithm>

namespace tikora {

std::string TwoDigits(std::int64_t n) {
    std::string text = std::to_string(n);
    if (text.size() < 2) {
        // The size check keeps this unsigned subtraction from wrapping: 7 becomes 07, while -1
        // already has two characters and stays.
        text.insert(0, 2 - text.size(), '0');
    }
    return text;
}

// Integer division and remainder truncate toward zero, so a negative time
// reads as computed: -15 tenths is 00:00:-1.
std::string TimeText(std::int32_t tenths) {
    return TwoDigits(tenths / 36000) + ":" + TwoDigits((tenths / 600) % 60) + ":" +
           TwoDigits((tenths / 10) % 60);
}

std::string MovesText(std::uint16_t moveCount) {
    return std::to_string(moveCount) + (moveCount > 1 ? " moves" : " move");
}

int GaugeValue(std::int32_t timeLeft, std::int32_t startTimeMinutes) {
    // 64-bit products: the start time may be any number still being typed.
    const std::int64_t start = std::max<std::int64_t>(startTimeMinutes, 1);
    // With 5 minutes at the start and 1500 tenths left, 1500 * 1000 / 3000 gives 500 used. Time
    // left above the start makes this negative, which the clamp turns into 0.
    const std::int64_t used =
        GaugeMax - (std::int64_t{timeLeft} * GaugeMax) / (start * TenthsPerMinute);
    return static_cast<int>(std::clamp<std::int64_t>(used, 0, GaugeMax));
}

namespace {

SideView ComputeSideView(const ClockState& state, Side side, std::int32_t startTimeMinutes) {
    return SideView{
        .Time = TimeText(state.TimeLeft[side]),
        .TurnBlockVisible = state.SideToMove == side,
        .Gauge = GaugeValue(state.TimeLeft[side], startTimeMinutes),
    };
}

} // namespace

ClockView ComputeClockView(const ClockState& state, std::int32_t startTimeMinutes) {
    return ClockView{
        .Sides = {ComputeSideView(state, Side::White, startTimeMinutes),
                  ComputeSideView(state, Side::Black, startTimeMinutes)},
        .Moves =
            Counted(ClockDisplayContext, MovesSource, state.MoveCount, MovesText(state.MoveCount)),
        .PlayCaption = Composed(ClockDisplayContext, PlayCaptions[state.SideToMove]),
    };
}

} // namespace tikora
