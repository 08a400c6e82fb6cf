// What the clock engine needs from the window, and nothing more.
//
// The engine never copies the time control: it asks for each value at the
// moment it uses it, so a field changed during a game applies at its next use.
#pragma once

#include "RunRules.h"

#include <cstdint>

namespace tikora {

class ClockHost {
public:
    virtual ~ClockHost() = default;

    virtual std::int32_t StartTimeMinutes() const = 0;
    virtual std::int32_t IncrementSeconds() const = 0;
    virtual std::int32_t AddedTimeMinutes() const = 0;
    virtual std::int32_t AddedTimeMoves() const = 0; // full moves
    virtual bool UseAddedTime() const = 0;

    // Rewrites everything the players see from the engine's state.
    virtual void doPaint() = 0;
    virtual void SetMemberEnabled(RunMember member, bool enabled) = 0;
    // Modal "Time's Out !" box; returns once the user has closed it.
    virtual void ShowTimeOut() = 0;
};

} // namespace tikora
