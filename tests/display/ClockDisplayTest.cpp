/*
 * Checks how a clock's state becomes what is shown: first the helpers for digits, times, move
 * counts and gauges on their own, then ComputeClockView, which brings their results together for
 * both sides. Times are tenths of a second, the start time is in minutes, and a gauge runs from 0
 * for nothing used to 1000 for all used. The start time is an argument of its own and not part of
 * ClockState.
 */
#include "display/ClockDisplay.h"

#include <gtest/gtest.h>
#include <limits>

namespace tikora {
namespace {

// Two is the least width, not a limit: 100 keeps its three digits. A minus sign counts as a
// character, so -1 is not padded.
TEST(TwoDigits, PadsToTwoCharactersOnly) {
    EXPECT_EQ(TwoDigits(0), "00");
    EXPECT_EQ(TwoDigits(7), "07");
    EXPECT_EQ(TwoDigits(59), "59");
    EXPECT_EQ(TwoDigits(100), "100");
    EXPECT_EQ(TwoDigits(-1), "-1");
    EXPECT_EQ(TwoDigits(-12), "-12");
}

struct TimeCase {
    std::int32_t tenths;
    const char* text;
};

// GoogleTest finds this by the namespace of its argument, so it must stay beside TimeCase. Without
// it a parameter would be printed as raw bytes, pointer included.
void PrintTo(const TimeCase& c, std::ostream* os) {
    *os << c.tenths << "_tenths";
}

class TimeTextTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeTextTest, ShowsHoursMinutesSecondsWithTenthsDropped) {
    EXPECT_EQ(TimeText(GetParam().tenths), GetParam().text);
}

// The division cuts towards zero, so -5 tenths show as zero and -15 as -1 second. Each field then
// carries the sign itself: -36610 gives -3661 seconds, which are -1 hour, -1 minute and -1 second.
// The smallest and largest values end in the same digits because the tenths that differ are
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeTextTest,
    ::testing::Values(TimeCase{0, "00:00:00"}, TimeCase{9, "00:00:00"}, TimeCase{36000, "01:00:00"},
                      TimeCase{12345, "00:20:34"}, TimeCase{359999, "09:59:59"},
                      TimeCase{3600000, "100:00:00"}, TimeCase{-5, "00:00:00"},
                      TimeCase{-15, "00:00:-1"}, TimeCase{-36610, "-1:-1:-1"},
                      TimeCase{std::numeric_limits<std::int32_t>::max(), "59652:19:24"},
                      TimeCase{std::numeric_limits<std::int32_t>::min(), "-59652:-19:-24"}));

// Here 0 takes the singular, unlike in the spoken announcement, which says "0 moves".
TEST(MovesText, PluralOnlyAboveOne) {
    EXPECT_EQ(MovesText(0), "0 move");
    EXPECT_EQ(MovesText(1), "1 move");
    EXPECT_EQ(MovesText(2), "2 moves");
    EXPECT_EQ(MovesText(65535), "65535 moves");
}

struct GaugeCase {
    std::int32_t timeLeft;
    std::int32_t startMinutes;
    int value;
};

void PrintTo(const GaugeCase& c, std::ostream* os) {
    *os << c.timeLeft << "_of_" << c.startMinutes << "_minutes";
}

class GaugeValueTest : public ::testing::TestWithParam<GaugeCase> {};

TEST_P(GaugeValueTest, IsTheUsedShareInThousandths) {
    const GaugeCase& c = GetParam();
    EXPECT_EQ(GaugeValue(c.timeLeft, c.startMinutes), c.value);
}

// The divisor is the start time in seconds: 20 minutes make 1200, and 9000 tenths times 100 make
// 900000, so 750 is taken from 1000. The result is held within 0 and 1000: 18000 would give -500
// and shows 0. The largest time times 100 no longer fits 32 bits, so that case fails if the
// product is not computed wider.
INSTANTIATE_TEST_SUITE_P(
    Cases, GaugeValueTest,
    ::testing::Values(GaugeCase{12000, 20, 0},  // just reset
                      GaugeCase{9000, 20, 250}, // 1000 - 900000 div 1200
                      GaugeCase{0, 20, 1000},   // run out
                      GaugeCase{-50, 20, 1000}, // below zero stays full
                      GaugeCase{18000, 20, 0},  // more than the start time
                      GaugeCase{11999, 20, 1},  // 1000 - 1199900 div 1200 = 1000 - 999
                      GaugeCase{300, 0, 500},   // a start time typed as 0 counts as 1
                      GaugeCase{300, -7, 500},  // and so does one below it
                      GaugeCase{std::numeric_limits<std::int32_t>::max(), 1, 0},
                      GaugeCase{std::numeric_limits<std::int32_t>::min(), 1, 1000},
                      GaugeCase{600, std::numeric_limits<std::int32_t>::max(), 1000}));

TEST(ClockView, WhiteRunningAtTheStart) {
    ClockState state;
    state.TimeLeft = {12000, 12000};
    const ClockView view = ComputeClockView(state, 20);
    EXPECT_EQ(view.Sides[Side::White].Time, "00:20:00");
    EXPECT_EQ(view.Sides[Side::Black].Time, "00:20:00");
    EXPECT_EQ(view.Moves.english, "0 move");
    // The caption names the opponent of SideToMove, while the turn block is visible on the side to
    // move itself.
    EXPECT_EQ(view.PlayCaption.english, "Black To Play");
    EXPECT_TRUE(view.Sides[Side::White].TurnBlockVisible);
    EXPECT_FALSE(view.Sides[Side::Black].TurnBlockVisible);
    EXPECT_EQ(view.Sides[Side::White].Gauge, 0);
    EXPECT_EQ(view.Sides[Side::Black].Gauge, 0);
}

TEST(ClockView, BlackRunningShowsEachSideInItsOwnPlace) {
    ClockState state;
    state.TimeLeft = {9000, 12345};
    state.SideToMove = Side::Black;
    state.MoveCount = 2;
    const ClockView view = ComputeClockView(state, 20);
    EXPECT_EQ(view.Sides[Side::White].Time, "00:15:00");
    EXPECT_EQ(view.Sides[Side::Black].Time, "00:20:34");
    EXPECT_EQ(view.Moves.english, "2 moves");
    EXPECT_EQ(view.PlayCaption.english, "White To Play");
    EXPECT_FALSE(view.Sides[Side::White].TurnBlockVisible);
    EXPECT_TRUE(view.Sides[Side::Black].TurnBlockVisible);
    EXPECT_EQ(view.Sides[Side::White].Gauge, 250);
    // 12345 tenths are more than the 12000 of a 20-minute start, so the gauge stays at 0 instead
    // of going below it.
    EXPECT_EQ(view.Sides[Side::Black].Gauge, 0);
}

// Each text comes with the source it is translated by: the caption is its
// own source, and the counter's is "%n move(s)" with the count.
TEST(ClockView, CarriesWhatItsTextsAreTranslatedBy) {
    ClockState state;
    state.MoveCount = 7;
    for (const Side side : {Side::White, Side::Black}) {
        state.SideToMove = side;
        const ClockView view = ComputeClockView(state, 20);
        EXPECT_EQ(view.PlayCaption.text,
                  (TranslatableText{"ClockDisplay", view.PlayCaption.english.c_str()}));
        EXPECT_EQ(view.Moves.text, (TranslatableText{"ClockDisplay", "%n move(s)", 7}));
    }
}

// The same 6000 tenths are the whole of 10 minutes and half of 20, so the gauge goes from 0 to
// 500. The time text depends on the state alone.
TEST(ClockView, StartTimeChangesTheGaugesButNotTheTimes) {
    ClockState state;
    state.TimeLeft = {6000, 6000};
    EXPECT_EQ(ComputeClockView(state, 10).Sides[Side::White].Gauge, 0);
    const ClockView view = ComputeClockView(state, 20);
    EXPECT_EQ(view.Sides[Side::White].Gauge, 500);
    EXPECT_EQ(view.Sides[Side::White].Time, "00:10:00");
}

} // namespace
} // namespace tikora
