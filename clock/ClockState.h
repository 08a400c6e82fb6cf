// The clock state and the run flags: plain data, changed only by ClockEngine.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tikora {

// The two players, named by the colour they play.
enum class Side : std::uint8_t { White, Black };

// The side that moves after `side`.
constexpr Side Other(Side side) {
    return side == Side::White ? Side::Black : Side::White;
}

// One value for each side, reached by the side alone: a number cannot pick
// a clock, so a side can never be mistaken for a count.
template <typename T> class PerSide {
public:
    constexpr PerSide() = default;
    constexpr PerSide(T white, T black)
        : values_{white, black} {}

    constexpr T& operator[](Side side) { return values_[Index(side)]; }
    constexpr const T& operator[](Side side) const { return values_[Index(side)]; }

    // White's value first.
    constexpr auto begin() { return values_.begin(); }
    constexpr auto end() { return values_.end(); }
    constexpr auto begin() const { return values_.begin(); }
    constexpr auto end() const { return values_.end(); }

    constexpr bool operator==(const PerSide&) const = default;

private:
    static constexpr std::size_t Index(Side side) { return side == Side::White ? 0 : 1; }

    std::array<T, 2> values_{};
};

// Time is counted in tenths of a second: one timer tick is one tenth.
inline constexpr std::int32_t TenthsPerMinute = 600;
inline constexpr std::int32_t TenthsPerSecond = 10;

// Ticks during which a switch is ignored after an accepted one.
inline constexpr std::uint16_t SwitchGuardTicks = 10;

struct ClockState {
    PerSide<std::int32_t> TimeLeft{}; // tenths of a second
    Side SideToMove = Side::White;    // whose clock runs
    std::uint16_t MoveCount = 0;      // full moves completed (White then Black)
    std::uint16_t SwitchGuard = 0;    // ticks left during which a switch is ignored
};

struct RunFlags {
    bool Stopped = false;
    bool Paused = false;
};

enum class RunState { Stopped, Running, Paused };

constexpr RunState RunStateOf(RunFlags flags) {
    if (flags.Stopped) {
        return RunState::Stopped;
    }
    return flags.Paused ? RunState::Paused : RunState::Running;
}

} // namespace tikora
