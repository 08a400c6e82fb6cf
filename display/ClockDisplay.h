// Everything the players see of the clock state, as one pure computation.
//
// The window's doPaint applies a ClockView to its controls; nothing here
// knows of widgets, and nothing here keeps state between refreshes.
#pragma once

#include "clock/ClockState.h"
#include "core/Percent.h"
#include "display/Translatable.h"

#include <cstdint>
#include <string>

namespace tikora {

// The context of this file's sources in the translations.
inline constexpr const char* ClockDisplayContext = "ClockDisplay";

// The switch button names the side that plays once it is pressed, so the
// caption under White's move says Black.
inline constexpr PerSide<const char*> PlayCaptions{
    QT_TRANSLATE_NOOP("ClockDisplay", "Black To Play"),
    QT_TRANSLATE_NOOP("ClockDisplay", "White To Play")};

// The move counter's source; its English is MovesText's.
inline constexpr const char* MovesSource = QT_TRANSLATE_N_NOOP("ClockDisplay", "%n move(s)");

inline constexpr int GaugeMax = 1000;

// What one side's clock panel shows.
struct SideView {
    std::string Time;
    bool TurnBlockVisible = false; // under the side to move
    int Gauge = 0;                 // used share of the start time, in thousandths

    bool operator==(const SideView&) const = default;
};

struct ClockView {
    PerSide<SideView> Sides{};
    // In English, with what translates them (display/Translatable.h).
    Phrase Moves;
    Phrase PlayCaption;

    bool operator==(const ClockView&) const = default;
};

// Decimal text of n, with "0" put in front until it has two characters.
std::string TwoDigits(std::int64_t n);
// hh:mm:ss of a time in tenths; tenths are dropped, hours are not limited.
std::string TimeText(std::int32_t tenths);
// "0 move", "1 move", "2 moves".
std::string MovesText(std::uint16_t moveCount);
// Thousandths of the start time used; a start time below 1 minute counts as 1.
int GaugeValue(std::int32_t timeLeft, std::int32_t startTimeMinutes);

ClockView ComputeClockView(const ClockState& state, std::int32_t startTimeMinutes);

} // namespace tikora
