// What assistive technology (a screen reader, a braille display) is told of
// the clock, as plain texts: whose each read-out, gauge and block is, which
// clock runs, what the keys do, who ran out of time.
//
// Nothing here knows of widgets; the window hands these texts to Qt's
// accessibility as names and descriptions.
#pragma once

#include "clock/ClockState.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tikora {

// "White" for side 0, "Black" for side 1.
std::string_view SideName(std::uint16_t side);

// "White, 00:20:00 left": a read-out names its side before its time.
std::string ReadOutName(std::uint16_t side, std::int32_t timeLeft);

// A clock panel: its read-out's name, and for the side to move whether its
// clock runs: "White, 00:19:58 left, running" (", paused" during a pause,
// ", to move" while the game is stopped).
std::string PanelName(std::uint16_t side, const ClockState& state, RunState run);

// "White's time used": the gauge, whose value is the used share in percent.
std::string GaugeName(std::uint16_t side);

// "White to move": the block that shows only under the side to move.
std::string TurnBlockName(std::uint16_t side);

// While the focus rests on the window itself every key that types a
// character hands the move over: "Tikora, any key hands the move to Black".
std::string WindowKeysName(const ClockState& state);
std::string WindowKeysDescription();

// "White's time ran out.": the time-out box's description; its visible text
// does not say whose.
std::string TimeOutDescription(std::uint16_t side);

} // namespace tikora
