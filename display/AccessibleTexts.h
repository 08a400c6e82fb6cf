// What assistive technology (a screen reader, a braille display) is told of
// the clock, as plain texts: whose each read-out, gauge and block is, which
// clock runs, what the keys do, who ran out of time, and the short messages
// spoken as the game goes: the switch, the run state's changes, the added
// time, low time, both times and the keys. Each message says first what a
// player most needs, since a screen reader's next key may cut it.
//
// Nothing here knows of widgets; the window hands these texts to Qt's
// accessibility as names and descriptions, in the system's language: each is
// a Phrase (display/Translatable.h), its English as the comments show.
#pragma once

#include "clock/ClockEngine.h"
#include "clock/ClockState.h"
#include "display/Translatable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tikora {

// "White" or "Black".
Phrase SideName(Side side);

// "White, 00:20:00 left": a read-out names its side before its time.
Phrase ReadOutName(Side side, std::int32_t timeLeft);

// A clock panel: its read-out's name, and for the side to move whether its
// clock runs: "White, 00:19:58 left, running" (", paused" during a pause,
// ", to move" while the game is stopped).
Phrase PanelName(Side side, const ClockState& state, RunState run);

// "White's time used": the gauge, whose value is the used share in percent.
Phrase GaugeName(Side side);

// "White to move": the block that shows only under the side to move.
Phrase TurnBlockName(Side side);

// While the focus rests on the window itself, its name says what a key does
// there: "Tikora, any key hands the move to Black" while a clock runs;
// during a pause and once stopped a key hands nothing over: "Tikora,
// paused", "Tikora, stopped".
Phrase WindowKeysName(const ClockState& state, RunState run);
// Both times, all a player needs beside the name whenever the focus lands
// on the window; the keys are told on demand, by KeysHelp.
Phrase WindowKeysDescription(const ClockState& state);

// The keys that type no character and so never hand the move over: the one
// that tells the keys, the one that speaks both times, the one that pauses
// and continues.
inline constexpr std::string_view HelpKeyName = "F1";
inline constexpr std::string_view TimesKeyName = "F2";
inline constexpr std::string_view PauseKeyName = "F3";

// What the keys do, said at HelpKeyName.
Phrase KeysHelp();

// A time in whole seconds, as the read-out shows it, in words a speech
// synthesizer reads well: "19 minutes 58 seconds", "1 hour 5 seconds",
// "20 minutes", "0 seconds". A time below zero is "0 seconds".
Phrase SpokenTime(std::int32_t tenths);

// "White 19 minutes 58 seconds, Black 20 minutes": both clocks, White first.
Phrase BothTimes(const ClockState& state);

// What TimesKeyName says: the side to move first, then both times and the
// full moves played, as the move counter shows them: "Black to move, White
// 19 minutes 58 seconds, Black 20 minutes, 0 moves".
Phrase TimesAnnouncement(const ClockState& state);

// What a switch says: the side now to move, "Black to move".
Phrase SwitchAnnouncement(const ClockState& state);

// What a switch that grants the added time says: "White to move, both
// clocks get 10 minutes".
Phrase AddedTimeAnnouncement(const ClockState& state, std::int32_t addedTenths);

// What a switch that did `outcome` says, with `state` as it left it: the
// added time where both clocks got it, else the side now to move; nothing
// where no move passed (the guard was up, or no clock ran).
std::optional<Phrase> SwitchOutcomeAnnouncement(const ClockState& state,
                                                const SwitchOutcome& outcome);

// The warning as the running clock falls to a threshold of low time:
// "Black, 30 seconds left".
Phrase LowTimeAnnouncement(Side side, std::int32_t thresholdTenths);

enum class RunChange { Started, Paused, Continued, Stopped };

// What a change of the run state says, the change first: "Started, White to
// move", "Paused", "Continued, Black to move", "Stopped".
Phrase RunChangeAnnouncement(RunChange change, const ClockState& state);

// "White's time ran out.": what the time-out box says besides its visible
// text, which does not say whose.
Phrase TimeOutDescription(Side side);

} // namespace tikora
