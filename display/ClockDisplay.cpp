#include "ClockDisplay.h"

#include <algorithm>

namespace tikora {

std::string TwoDigits(std::int64_t n) {
    std::string text = std::to_string(n);
    if (text.size() < 2) {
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
    const std::int64_t used =
        GaugeMax - (std::int64_t{timeLeft} * GaugeMax) / (start * TenthsPerMinute);
    return static_cast<int>(std::clamp<std::int64_t>(used, 0, GaugeMax));
}

ClockView ComputeClockView(const ClockState& state, std::int32_t startTimeMinutes) {
    return ClockView{
        .TimeWhite = TimeText(state.TimeLeft[White]),
        .TimeBlack = TimeText(state.TimeLeft[Black]),
        .Moves =
            Counted(ClockDisplayContext, MovesSource, state.MoveCount, MovesText(state.MoveCount)),
        .PlayCaption = Composed(ClockDisplayContext, PlayCaptions[state.SideToMove]),
        .ShapeWhiteVisible = state.SideToMove == White,
        .ShapeBlackVisible = state.SideToMove == Black,
        .GaugeWhite = GaugeValue(state.TimeLeft[White], startTimeMinutes),
        .GaugeBlack = GaugeValue(state.TimeLeft[Black], startTimeMinutes),
    };
}

} // namespace tikora
