/*
 * Plays short games, moment by moment, against LowTimeWarnings and checks which warning each
 * moment brings. The object remembers between calls what each side has been warned of, so every
 * game gets a fresh one, reset to its first moment, and the moments must be checked in order.
 * Times and warnings are tenths of a second: 600, 300 and 100 are 60, 30 and 10 seconds.
 */
#include "display/LowTimeWarnings.h"

#include <gtest/gtest.h>
#include <vector>

namespace tikora {
namespace {

// One moment of a game: both times, the side whose clock runs, and the
// warning due then (0 for none).
struct Moment {
    std::int32_t white;
    std::int32_t black;
    Side side;
    std::int32_t warned;
};

struct Game {
    const char* name;
    std::vector<Moment> moments; // the first is the start
};

TEST(LowTimeWarnings, WarnOnceAtEachThresholdTheRunningClockFallsTo) {
    // In the last game White is warned at 600, is lifted to 6700 and is warned at 600 again.
    // Black's 590 brings nothing while White runs, and its warning comes once Black's own clock
    // runs. In the game before, a lift to 650 is too small, so the second fall to 600 stays
    // silent.
    const Game games[] = {
        {"a long game falls through all three, each once",
         {{12000, 12000, Side::White, 0},
          {610, 12000, Side::White, 0},
          {600, 12000, Side::White, 600},
          {599, 12000, Side::White, 0},
          {301, 12000, Side::White, 0},
          {300, 12000, Side::White, 300},
          {100, 12000, Side::White, 100},
          {1, 12000, Side::White, 0}}},
        {"a game that begins at a threshold is not warned of it at its start",
         {{600, 600, Side::White, 0}, {599, 600, Side::White, 0}, {300, 600, Side::White, 300}}},
        {"a game that begins below every threshold is never warned",
         {{50, 50, Side::White, 0}, {10, 50, Side::White, 0}, {10, 5, Side::Black, 0}}},
        {"a clock that falls past several at once hears the lowest",
         {{12000, 12000, Side::White, 0},
          {90, 12000, Side::White, 100},
          {50, 12000, Side::White, 0}}},
        {"only the running clock is warned; the other keeps its warnings",
         {{1000, 1000, Side::White, 0},
          {1000, 550, Side::White, 0},
          {1000, 550, Side::Black, 600},
          {250, 550, Side::White, 300}}},
        {"an increment that lifts a clock just over a threshold arms nothing",
         {{12000, 12000, Side::White, 0},
          {600, 12000, Side::White, 600},
          {650, 12000, Side::Black, 0},
          {650, 12000, Side::White, 0},
          {600, 12000, Side::White, 0}}},
        {"an increment or added time that lifts it well clear arms it again",
         {{12000, 12000, Side::White, 0},
          {600, 590, Side::White, 600},
          {700, 590, Side::Black, 600},
          {6700, 6590, Side::White, 0},
          {600, 6590, Side::White, 600},
          {600, 600, Side::Black, 600}}},
    };
    for (const Game& game : games) {
        SCOPED_TRACE(game.name);
        LowTimeWarnings warnings;
        const auto state = [](const Moment& m) {
            return ClockState{.TimeLeft = {m.white, m.black}, .SideToMove = m.side};
        };
        // The first moment goes to Reset and then to Check as well, which proves that a threshold
        // already reached at the start brings no warning.
        warnings.Reset(state(game.moments.front()));
        for (const Moment& moment : game.moments) {
            SCOPED_TRACE(::testing::Message() << moment.white << " " << moment.black);
            // 0 can stand for no warning because it is not one of the thresholds.
            EXPECT_EQ(warnings.Check(state(moment)).value_or(0), moment.warned);
        }
    }
}

} // namespace
} // namespace tikora
