#include "display/AccessibleTexts.h"

#include <gtest/gtest.h>

namespace tikora {
namespace {

TEST(AccessibleTexts, ReadOutsNameTheirSideBeforeTheTime) {
    EXPECT_EQ(ReadOutName(White, 12000), "White, 00:20:00 left");
    EXPECT_EQ(ReadOutName(Black, 3600000), "Black, 100:00:00 left");
    EXPECT_EQ(ReadOutName(White, -15), "White, 00:00:-1 left") << "as the read-out shows it";
}

TEST(AccessibleTexts, OnlyThePanelOfTheSideToMoveTellsTheRunState) {
    const ClockState state{.TimeLeft = {9000, 12000}, .SideToMove = Black};
    const struct {
        RunState run;
        const char* black;
    } cases[] = {{RunState::Running, "Black, 00:20:00 left, running"},
                 {RunState::Paused, "Black, 00:20:00 left, paused"},
                 {RunState::Stopped, "Black, 00:20:00 left, to move"}};
    for (const auto& c : cases) {
        EXPECT_EQ(PanelName(Black, state, c.run), c.black);
        EXPECT_EQ(PanelName(White, state, c.run), "White, 00:15:00 left");
    }
}

TEST(AccessibleTexts, TheWindowNamesTheSideAKeyHandsTheMoveTo) {
    EXPECT_EQ(WindowKeysName(ClockState{.SideToMove = White}),
              "Tikora, any key hands the move to Black");
    EXPECT_EQ(WindowKeysName(ClockState{.SideToMove = Black}),
              "Tikora, any key hands the move to White");
}

TEST(AccessibleTexts, PartsAndTheTimeOutNameTheirSide) {
    EXPECT_EQ(GaugeName(Black), "Black's time used");
    EXPECT_EQ(TurnBlockName(White), "White to move");
    EXPECT_EQ(TimeOutDescription(Black), "Black's time ran out.");
}

} // namespace
} // namespace tikora
