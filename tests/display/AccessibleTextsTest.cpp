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

TEST(AccessibleTexts, TheWindowNamesWhatAKeyDoesInEachRunState) {
    EXPECT_EQ(WindowKeysName(ClockState{.SideToMove = White}, RunState::Running),
              "Tikora, any key hands the move to Black");
    EXPECT_EQ(WindowKeysName(ClockState{.SideToMove = Black}, RunState::Running),
              "Tikora, any key hands the move to White");
    EXPECT_EQ(WindowKeysName(ClockState{.SideToMove = Black}, RunState::Paused), "Tikora, paused")
        << "a key hands nothing over during a pause";
    EXPECT_EQ(WindowKeysName(ClockState{.SideToMove = Black}, RunState::Stopped),
              "Tikora, stopped");
}

TEST(AccessibleTexts, TheWindowsDescriptionIsBothTimesAndTheKeysAreToldOnDemand) {
    EXPECT_EQ(WindowKeysDescription(ClockState{.TimeLeft = {11980, 12000}, .SideToMove = Black}),
              "White 19 minutes 58 seconds, Black 20 minutes");
    const std::string help = KeysHelp();
    for (const char* told :
         {"hands the move to the other player", "F2 says the times", "F3 pauses and continues",
          "F1 says these keys", "Shift+Tab goes to the buttons"}) {
        EXPECT_NE(help.find(told), std::string::npos) << told;
    }
}

TEST(AccessibleTexts, F2SaysTheSideToMoveFirstThenBothTimesAndTheMoves) {
    EXPECT_EQ(TimesAnnouncement(ClockState{.TimeLeft = {11980, 12000}, .SideToMove = Black}),
              "Black to move, White 19 minutes 58 seconds, Black 20 minutes, 0 moves");
    EXPECT_EQ(TimesAnnouncement(ClockState{.TimeLeft = {600, 10}, .MoveCount = 1}),
              "White to move, White 1 minute, Black 1 second, 1 move");
}

TEST(AccessibleTexts, AddedTimeAndLowTimeNameTheSideFirst) {
    EXPECT_EQ(AddedTimeAnnouncement(ClockState{.SideToMove = White}, 6000),
              "White to move, both clocks get 10 minutes");
    EXPECT_EQ(AddedTimeAnnouncement(ClockState{.SideToMove = White}, 600),
              "White to move, both clocks get 1 minute");
    EXPECT_EQ(LowTimeAnnouncement(Black, 600), "Black, 1 minute left");
    EXPECT_EQ(LowTimeAnnouncement(White, 300), "White, 30 seconds left");
    EXPECT_EQ(LowTimeAnnouncement(White, 100), "White, 10 seconds left");
}

TEST(AccessibleTexts, TimesAreSpokenInWholeSecondsAsShown) {
    const struct {
        std::int32_t tenths;
        const char* spoken;
    } cases[] = {{12000, "20 minutes"},
                 {11989, "19 minutes 58 seconds"},
                 {36050, "1 hour 5 seconds"},
                 {73210, "2 hours 2 minutes 1 second"},
                 {600, "1 minute"},
                 {9, "0 seconds"},
                 {0, "0 seconds"},
                 {-15, "0 seconds"},
                 {2147483647, "59652 hours 19 minutes 24 seconds"}};
    for (const auto& c : cases) {
        EXPECT_EQ(SpokenTime(c.tenths), c.spoken) << c.tenths;
    }
    EXPECT_EQ(BothTimes(ClockState{.TimeLeft = {599, 10}}), "White 59 seconds, Black 1 second");
}

TEST(AccessibleTexts, SwitchesAndRunChangesNameTheSideToMove) {
    const ClockState black{.SideToMove = Black};
    EXPECT_EQ(SwitchAnnouncement(black), "Black to move");
    EXPECT_EQ(RunChangeAnnouncement(RunChange::Started, ClockState{}), "Started, White to move");
    EXPECT_EQ(RunChangeAnnouncement(RunChange::Paused, black), "Paused");
    EXPECT_EQ(RunChangeAnnouncement(RunChange::Continued, black), "Continued, Black to move");
    EXPECT_EQ(RunChangeAnnouncement(RunChange::Stopped, black), "Stopped");
}

TEST(AccessibleTexts, PartsAndTheTimeOutNameTheirSide) {
    EXPECT_EQ(GaugeName(Black), "Black's time used");
    EXPECT_EQ(TurnBlockName(White), "White to move");
    EXPECT_EQ(TimeOutDescription(Black), "Black's time ran out.");
}

} // namespace
} // namespace tikora
