#include "AccessibleTexts.h"

#include "ClockDisplay.h"

namespace tikora {

std::string_view SideName(std::uint16_t side) {
    return side == White ? "White" : "Black";
}

std::string ReadOutName(std::uint16_t side, std::int32_t timeLeft) {
    return std::string(SideName(side)) + ", " + TimeText(timeLeft) + " left";
}

std::string PanelName(std::uint16_t side, const ClockState& state, RunState run) {
    std::string name = ReadOutName(side, state.TimeLeft[side]);
    if (side != state.SideToMove) {
        return name;
    }
    switch (run) {
    case RunState::Running:
        return name + ", running";
    case RunState::Paused:
        return name + ", paused";
    case RunState::Stopped:
        break;
    }
    return name + ", to move";
}

std::string GaugeName(std::uint16_t side) {
    return std::string(SideName(side)) + "'s time used";
}

std::string TurnBlockName(std::uint16_t side) {
    return std::string(SideName(side)) + " to move";
}

std::string WindowKeysName(const ClockState& state, RunState run) {
    switch (run) {
    case RunState::Running:
        break;
    case RunState::Paused:
        return "Tikora, paused";
    case RunState::Stopped:
        return "Tikora, stopped";
    }
    const auto other = static_cast<std::uint16_t>(1 - state.SideToMove);
    return "Tikora, any key hands the move to " + std::string(SideName(other));
}

std::string WindowKeysDescription(const ClockState& state) {
    return BothTimes(state);
}

std::string KeysHelp() {
    return "While a clock runs, every key that types a character, Enter and Space among them, "
           "hands the move to the other player. " +
           std::string(TimesKeyName) + " says the times, " + std::string(PauseKeyName) +
           " pauses and continues, " + std::string(HelpKeyName) +
           " says these keys. From the window, Shift+Tab goes to the buttons.";
}

namespace {

// "1 hour", "2 minutes": a count and its unit.
std::string Count(std::int32_t count, std::string_view unit) {
    return std::to_string(count) + " " + std::string(unit) + (count == 1 ? "" : "s");
}

} // namespace

std::string SpokenTime(std::int32_t tenths) {
    const std::int32_t seconds = tenths > 0 ? tenths / TenthsPerSecond : 0;
    const std::int32_t hours = seconds / 3600;
    const std::int32_t minutes = seconds / 60 % 60;
    std::string spoken;
    const auto add = [&spoken](std::int32_t count, std::string_view unit) {
        spoken += (spoken.empty() ? "" : " ") + Count(count, unit);
    };
    if (hours > 0) {
        add(hours, "hour");
    }
    if (minutes > 0) {
        add(minutes, "minute");
    }
    if (seconds % 60 > 0 || spoken.empty()) {
        add(seconds % 60, "second");
    }
    return spoken;
}

std::string BothTimes(const ClockState& state) {
    return "White " + SpokenTime(state.TimeLeft[White]) + ", Black " +
           SpokenTime(state.TimeLeft[Black]);
}

std::string TimesAnnouncement(const ClockState& state) {
    return SwitchAnnouncement(state) + ", " + BothTimes(state) + ", " +
           Count(state.MoveCount, "move");
}

std::string SwitchAnnouncement(const ClockState& state) {
    return TurnBlockName(state.SideToMove);
}

std::string AddedTimeAnnouncement(const ClockState& state, std::int32_t addedTenths) {
    return SwitchAnnouncement(state) + ", both clocks get " + SpokenTime(addedTenths);
}

std::string LowTimeAnnouncement(std::uint16_t side, std::int32_t thresholdTenths) {
    return std::string(SideName(side)) + ", " + SpokenTime(thresholdTenths) + " left";
}

std::string RunChangeAnnouncement(RunChange change, const ClockState& state) {
    switch (change) {
    case RunChange::Started:
        return "Started, " + TurnBlockName(White); // Start gives White the move
    case RunChange::Paused:
        return "Paused";
    case RunChange::Continued:
        return "Continued, " + SwitchAnnouncement(state);
    case RunChange::Stopped:
        break;
    }
    return "Stopped";
}

std::string TimeOutDescription(std::uint16_t side) {
    return std::string(SideName(side)) + "'s time ran out.";
}

} // namespace tikora
