// What the run flags enable, named by role: the tick timer and the five
// buttons. Which control plays each role is the window's business.
#pragma once

#include "ClockState.h"

#include <array>

namespace tikora {

enum class RunMember { Timer, Start, Stop, Pause, Continue, Switch };

inline constexpr std::array AllRunMembers{RunMember::Timer, RunMember::Start,    RunMember::Stop,
                                          RunMember::Pause, RunMember::Continue, RunMember::Switch};

// A pause changes only the members that test Paused: Start and Stop depend
// on Stopped alone.
constexpr bool IsEnabled(RunMember member, RunFlags flags) {
    switch (member) {
    case RunMember::Timer:
    case RunMember::Pause:
    case RunMember::Switch:
        return !flags.Stopped && !flags.Paused;
    case RunMember::Start:
        return flags.Stopped;
    case RunMember::Stop:
        return !flags.Stopped;
    case RunMember::Continue:
        return flags.Paused && !flags.Stopped;
    }
    return false;
}

} // namespace tikora
