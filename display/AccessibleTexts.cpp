#include "AccessibleTexts.h"

#include "ClockDisplay.h"

#include <utility>

namespace tikora {
namespace {

// What every source here is marked with and translated under.
constexpr char Context[] = "AccessibleTexts";

Phrase Text(const char* source, std::vector<Phrase> parts = {}) {
    return Composed(Context, source, std::move(parts));
}

// "1 hour", "2 minutes": a count and its unit, in English a plain "s" more.
Phrase Count(std::int32_t count, const char* source, std::string_view unit) {
    return Counted(Context, source, count,
                   std::to_string(count) + " " + std::string(unit) + (count == 1 ? "" : "s"));
}

// The parts as a list, in every language the same: unmarked, so never
// translated.
Phrase CommaList(std::vector<Phrase> parts) {
    static constexpr const char* Lists[] = {"%1", "%1, %2", "%1, %2, %3"};
    const char* list = Lists[parts.size() - 1];
    return Text(list, std::move(parts));
}

} // namespace

Phrase SideName(Side side) {
    return side == Side::White ? Text(QT_TRANSLATE_NOOP("AccessibleTexts", "White"))
                               : Text(QT_TRANSLATE_NOOP("AccessibleTexts", "Black"));
}

Phrase ReadOutName(Side side, std::int32_t timeLeft) {
    //: A side and the time on its clock, as the read-out shows it, or as a
    //: warning of low time says it: "White, 00:20:00 left", "Black, 30 seconds left".
    return Text(QT_TRANSLATE_NOOP("AccessibleTexts", "%1, %2 left"),
                {SideName(side), Literal(TimeText(timeLeft))});
}

Phrase PanelName(Side side, const ClockState& state, RunState run) {
    Phrase name = ReadOutName(side, state.TimeLeft[side]);
    if (side != state.SideToMove) {
        return name;
    }
    switch (run) {
    case RunState::Running:
        //: A clock panel's name, when that side's clock runs.
        return Text(QT_TRANSLATE_NOOP("AccessibleTexts", "%1, running"), {std::move(name)});
    case RunState::Paused:
        //: A clock panel's name, when that side's clock is paused.
        return Text(QT_TRANSLATE_NOOP("AccessibleTexts", "%1, paused"), {std::move(name)});
    case RunState::Stopped:
        break;
    }
    //: A clock panel's name, the side to move while the game is stopped.
    return Text(QT_TRANSLATE_NOOP("AccessibleTexts", "%1, to move"), {std::move(name)});
}

Phrase GaugeName(Side side) {
    //: The gauge of the share of its time a side has used.
    return Text(QT_TRANSLATE_NOOP("AccessibleTexts", "%1's time used"), {SideName(side)});
}

Phrase TurnBlockName(Side side) {
    //: Said first at every switch, at blitz pace: keep it short, the side early.
    return Text(QT_TRANSLATE_NOOP("AccessibleTexts", "%1 to move"), {SideName(side)});
}

Phrase WindowKeysName(const ClockState& state, RunState run) {
    switch (run) {
    case RunState::Running:
        break;
    case RunState::Paused:
        return Text(QT_TRANSLATE_NOOP("AccessibleTexts", "Tikora, paused"));
    case RunState::Stopped:
        return Text(QT_TRANSLATE_NOOP("AccessibleTexts", "Tikora, stopped"));
    }
    //: The window's name while a clock runs: any key now hands the move to that side.
    return Text(QT_TRANSLATE_NOOP("AccessibleTexts", "Tikora, any key hands the move to %1"),
                {SideName(Other(state.SideToMove))});
}

Phrase WindowKeysDescription(const ClockState& state) {
    return BothTimes(state);
}

Phrase KeysHelp() {
    //: %1, %2 and %3 are the keys' names: F2, F3, F1.
    return Text(QT_TRANSLATE_NOOP("AccessibleTexts",
                                  "While a clock runs, every key that types a character, Enter "
                                  "and Space among them, hands the move to the other player. "
                                  "%1 says the times, %2 pauses and continues, %3 says these "
                                  "keys. From the window, Shift+Tab goes to the buttons."),
                {Literal(std::string(TimesKeyName)), Literal(std::string(PauseKeyName)),
                 Literal(std::string(HelpKeyName))});
}

Phrase SpokenTime(std::int32_t tenths) {
    const std::int32_t seconds = tenths > 0 ? tenths / TenthsPerSecond : 0;
    const std::int32_t hours = seconds / 3600;
    const std::int32_t minutes = seconds / 60 % 60;
    std::vector<Phrase> units;
    if (hours > 0) {
        units.push_back(Count(hours, QT_TRANSLATE_N_NOOP("AccessibleTexts", "%n hour(s)"), "hour"));
    }
    if (minutes > 0) {
        units.push_back(
            Count(minutes, QT_TRANSLATE_N_NOOP("AccessibleTexts", "%n minute(s)"), "minute"));
    }
    if (seconds % 60 > 0 || units.empty()) {
        units.push_back(
            Count(seconds % 60, QT_TRANSLATE_N_NOOP("AccessibleTexts", "%n second(s)"), "second"));
    }
    // "19 minutes 58 seconds": the units side by side, in every language.
    static constexpr const char* Times[] = {"%1", "%1 %2", "%1 %2 %3"};
    const char* time = Times[units.size() - 1];
    return Text(time, std::move(units));
}

Phrase BothTimes(const ClockState& state) {
    //: Both clocks' times, spoken: "White 19 minutes 58 seconds, Black 20 minutes".
    return Text(QT_TRANSLATE_NOOP("AccessibleTexts", "White %1, Black %2"),
                {SpokenTime(state.TimeLeft[Side::White]), SpokenTime(state.TimeLeft[Side::Black])});
}

Phrase TimesAnnouncement(const ClockState& state) {
    return CommaList(
        {SwitchAnnouncement(state), BothTimes(state),
         Count(state.MoveCount, QT_TRANSLATE_N_NOOP("AccessibleTexts", "%n move(s)"), "move")});
}

Phrase SwitchAnnouncement(const ClockState& state) {
    return TurnBlockName(state.SideToMove);
}

Phrase AddedTimeAnnouncement(const ClockState& state, std::int32_t addedTenths) {
    //: %1 is the side to move ("White to move"), %2 the time both clocks are given.
    return Text(QT_TRANSLATE_NOOP("AccessibleTexts", "%1, both clocks get %2"),
                {SwitchAnnouncement(state), SpokenTime(addedTenths)});
}

std::optional<Phrase> SwitchOutcomeAnnouncement(const ClockState& state,
                                                const SwitchOutcome& outcome) {
    if (!outcome.Passed) {
        return std::nullopt;
    }
    return outcome.AddedTime > 0 ? AddedTimeAnnouncement(state, outcome.AddedTime)
                                 : SwitchAnnouncement(state);
}

Phrase LowTimeAnnouncement(Side side, std::int32_t thresholdTenths) {
    return Text(QT_TRANSLATE_NOOP("AccessibleTexts", "%1, %2 left"),
                {SideName(side), SpokenTime(thresholdTenths)});
}

// The side is told apart from the change's name, which comes first, so that
// a language may shape the rest of the sentence round the side.
Phrase RunChangeAnnouncement(RunChange change, const ClockState& state) {
    switch (change) {
    case RunChange::Started:
        //: %1 is the side to move.
        return Text(QT_TRANSLATE_NOOP("AccessibleTexts", "Started, %1 to move"),
                    {SideName(Side::White)}); // Start gives White the move
    case RunChange::Paused:
        return Text(QT_TRANSLATE_NOOP("AccessibleTexts", "Paused"));
    case RunChange::Continued:
        //: %1 is the side to move.
        return Text(QT_TRANSLATE_NOOP("AccessibleTexts", "Continued, %1 to move"),
                    {SideName(state.SideToMove)});
    case RunChange::Stopped:
        break;
    }
    return Text(QT_TRANSLATE_NOOP("AccessibleTexts", "Stopped"));
}

Phrase TimeOutDescription(Side side) {
    //: Read with the time-out box, whose own text does not say whose time it was.
    return Text(QT_TRANSLATE_NOOP("AccessibleTexts", "%1's time ran out."), {SideName(side)});
}

} // namespace tikora
