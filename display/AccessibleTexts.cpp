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

std::string WindowKeysName(const ClockState& state) {
    const auto other = static_cast<std::uint16_t>(1 - state.SideToMove);
    return "Tikora, any key hands the move to " + std::string(SideName(other));
}

std::string WindowKeysDescription() {
    return "Every key that types a character, Enter and Space among them, hands the move to "
           "the other player. Tab and Shift+Tab go to the buttons and fields.";
}

std::string TimeOutDescription(std::uint16_t side) {
    return std::string(SideName(side)) + "'s time ran out.";
}

} // namespace tikora
