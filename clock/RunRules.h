// Which window members the run flags enable: the timer and the five buttons.
#pragma once

#include "ClockState.h"

#include <array>

namespace tikora {

enum class RunMember { Timer1, ButtonStart, ButtonStop, Button4, Button5, ButtonPlay };

inline constexpr std::array AllRunMembers{RunMember::Timer1,     RunMember::ButtonStart,
                                          RunMember::ButtonStop, RunMember::Button4,
                                          RunMember::Button5,    RunMember::ButtonPlay};

// Members that a pause changes; Start and Stop depend on Stopped alone.
inline constexpr std::array PauseMembers{RunMember::Timer1, RunMember::Button4, RunMember::Button5,
                                         RunMember::ButtonPlay};

constexpr bool IsEnabled(RunMember member, RunFlags flags) {
    switch (member) {
    case RunMember::Timer1:
    case RunMember::Button4:
    case RunMember::ButtonPlay:
        return !flags.Stopped && !flags.Paused;
    case RunMember::ButtonStart:
        return flags.Stopped;
    case RunMember::ButtonStop:
        return !flags.Stopped;
    case RunMember::Button5:
        return flags.Paused && !flags.Stopped;
    }
    return false;
}

} // namespace tikora
