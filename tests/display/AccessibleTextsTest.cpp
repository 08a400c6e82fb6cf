/*
 * Checks the English wording of the names, descriptions and announcements made for the clock, then
 * how such phrases are put together for translation. The tests above Shape build a ClockState from
 * the fields that matter, leave the others at their defaults and compare the english member of the
 * result. The table at the end runs phrases through Shape, because the English alone cannot tell
 * whether a side or a time is a part of its own or baked into the sentence. Times are tenths of a
 * second, White's first.
 */
#include "display/AccessibleTexts.h"

#include "display/Translatable.h"

#include <gtest/gtest.h>

namespace tikora {
namespace {

// 12000 tenths are 1200 seconds, hence 00:20:00, and the hours take a third digit when they reach
// 100. Below zero the tenths are cut towards zero, so -15 gives -1 second and not -2.
TEST(AccessibleTexts, ReadOutsNameTheirSideBeforeTheTime) {
    EXPECT_EQ(ReadOutName(Side::White, 12000).english, "White, 00:20:00 left");
    EXPECT_EQ(ReadOutName(Side::Black, 3600000).english, "Black, 100:00:00 left");
    EXPECT_EQ(ReadOutName(Side::White, -15).english, "White, 00:00:-1 left")
        << "as the read-out shows it";
}

TEST(AccessibleTexts, OnlyThePanelOfTheSideToMoveTellsTheRunState) {
    const ClockState state{.TimeLeft = {9000, 12000}, .SideToMove = Side::Black};
    const struct {
        RunState run;
        const char* black;
    } cases[] = {{RunState::Running, "Black, 00:20:00 left, running"},
                 {RunState::Paused, "Black, 00:20:00 left, paused"},
                 {RunState::Stopped, "Black, 00:20:00 left, to move"}};
    for (const auto& c : cases) {
        EXPECT_EQ(PanelName(Side::Black, state, c.run).english, c.black);
        EXPECT_EQ(PanelName(Side::White, state, c.run).english, "White, 00:15:00 left");
    }
}

// While the clock runs, the name tells who gets the move next, so it is the opponent of
// SideToMove: White to move gives Black. Paused and stopped, it names no side.
TEST(AccessibleTexts, TheWindowNamesWhatAKeyDoesInEachRunState) {
    EXPECT_EQ(WindowKeysName(ClockState{.SideToMove = Side::White}, RunState::Running).english,
              "Tikora, any key hands the move to Black");
    EXPECT_EQ(WindowKeysName(ClockState{.SideToMove = Side::Black}, RunState::Running).english,
              "Tikora, any key hands the move to White");
    EXPECT_EQ(WindowKeysName(ClockState{.SideToMove = Side::Black}, RunState::Paused).english,
              "Tikora, paused")
        << "a key hands nothing over during a pause";
    EXPECT_EQ(WindowKeysName(ClockState{.SideToMove = Side::Black}, RunState::Stopped).english,
              "Tikora, stopped");
}

TEST(AccessibleTexts, TheWindowsDescriptionIsBothTimesAndTheKeysAreToldOnDemand) {
    // 11980 tenths are 1198 seconds, or 19 times 60 and 58 more. Black's 12000 are 20 minutes
    // exactly, so no seconds are said.
    EXPECT_EQ(
        WindowKeysDescription(ClockState{.TimeLeft = {11980, 12000}, .SideToMove = Side::Black})
            .english,
        "White 19 minutes 58 seconds, Black 20 minutes");
    const std::string help = KeysHelp().english;
    for (const char* told :
         {"hands the move to the other player", "F2 says the times", "F3 pauses and continues",
          "F1 says these keys", "Shift+Tab goes to the buttons"}) {
        EXPECT_NE(help.find(told), std::string::npos) << told;
    }
}

TEST(AccessibleTexts, F2SaysTheSideToMoveFirstThenBothTimesAndTheMoves) {
    EXPECT_EQ(TimesAnnouncement(ClockState{.TimeLeft = {11980, 12000}, .SideToMove = Side::Black})
                  .english,
              "Black to move, White 19 minutes 58 seconds, Black 20 minutes, 0 moves");
    // SideToMove is left out and defaults to White. One of a unit takes the singular, for moves as
    // well as for times, while the 0 of the case before takes the plural.
    EXPECT_EQ(TimesAnnouncement(ClockState{.TimeLeft = {600, 10}, .MoveCount = 1}).english,
              "White to move, White 1 minute, Black 1 second, 1 move");
}

TEST(AccessibleTexts, AddedTimeAndLowTimeNameTheSideFirst) {
    EXPECT_EQ(AddedTimeAnnouncement(ClockState{.SideToMove = Side::White}, 6000).english,
              "White to move, both clocks get 10 minutes");
    EXPECT_EQ(AddedTimeAnnouncement(ClockState{.SideToMove = Side::White}, 600).english,
              "White to move, both clocks get 1 minute");
    EXPECT_EQ(LowTimeAnnouncement(Side::Black, 600).english, "Black, 1 minute left");
    EXPECT_EQ(LowTimeAnnouncement(Side::White, 300).english, "White, 30 seconds left");
    EXPECT_EQ(LowTimeAnnouncement(Side::White, 100).english, "White, 10 seconds left");
}

TEST(AccessibleTexts, TimesAreSpokenInWholeSecondsAsShown) {
    // Units that are zero are left out: 36050 gives 3605 seconds, which are 1 hour, no minutes and
    // 5 seconds. When all three are zero, the seconds stay so that something is said. A time below
    // zero is spoken as 0 seconds, unlike in ReadOutName, which gives -1 for -15. The largest
    // value gives 214748364 seconds, which are 59652 hours and 1164 seconds, or 19 minutes 24.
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
        EXPECT_EQ(SpokenTime(c.tenths).english, c.spoken) << c.tenths;
    }
    EXPECT_EQ(BothTimes(ClockState{.TimeLeft = {599, 10}}).english,
              "White 59 seconds, Black 1 second");
}

TEST(AccessibleTexts, SwitchesAndRunChangesNameTheSideToMove) {
    const ClockState black{.SideToMove = Side::Black};
    EXPECT_EQ(SwitchAnnouncement(black).english, "Black to move");
    EXPECT_EQ(RunChangeAnnouncement(RunChange::Started, ClockState{}).english,
              "Started, White to move");
    EXPECT_EQ(RunChangeAnnouncement(RunChange::Paused, black).english, "Paused");
    EXPECT_EQ(RunChangeAnnouncement(RunChange::Continued, black).english,
              "Continued, Black to move");
    EXPECT_EQ(RunChangeAnnouncement(RunChange::Stopped, black).english, "Stopped");
}

TEST(AccessibleTexts, PartsAndTheTimeOutNameTheirSide) {
    EXPECT_EQ(GaugeName(Side::Black).english, "Black's time used");
    EXPECT_EQ(TurnBlockName(Side::White).english, "White to move");
    EXPECT_EQ(TimeOutDescription(Side::Black).english, "Black's time ran out.");
}

// What a phrase is translated by, written out: a source and, in brackets,
// its parts; "=" before a text no language changes, "#" before a count.
std::string Shape(const Phrase& phrase) {
    // An empty source marks a literal, such as a clock time or a key's name. It has nothing to
    // translate, so its English is what can be compared.
    if (*phrase.text.source == '\0') {
        return "=" + phrase.english;
    }
    // Checked for nested phrases too, since each is translated by its own context and source. It
    // has to be EXPECT, because an ASSERT cannot stand in a function that returns a value.
    EXPECT_STREQ(phrase.text.context, "AccessibleTexts") << phrase.text.source;
    std::string shape = phrase.text.source;
    // A count below zero means that the phrase has none, whereas 0 is a real count: SpokenTime(0)
    // gives "%n second(s)#0".
    if (phrase.text.count >= 0) {
        shape += "#" + std::to_string(phrase.text.count);
    }
    if (!phrase.parts.empty()) {
        shape += "(";
        for (const Phrase& part : phrase.parts) {
            // The first part is recognised by its address, so a bar comes only between parts. The
            // call to itself puts the parts of a part in brackets of their own.
            shape += (&part == phrase.parts.data() ? "" : "|") + Shape(part);
        }
        shape += ")";
    }
    return shape;
}

// Each language translates the words and places the parts: a side, a time,
// a count are parts of their own, translated apart from the sentence.
TEST(AccessibleTexts, EachTextIsTranslatedByItsSourceAndItsParts) {
    // Black's 73210 tenths are 7321 seconds, or 02:02:01, and fill all three units, while White's
    // 11980 fill two. One announcement thus covers both "%1 %2 %3" and "%1 %2".
    const ClockState state{.TimeLeft = {11980, 73210}, .SideToMove = Side::Black, .MoveCount = 2};
    const struct {
        Phrase phrase;
        const char* shape;
    } cases[] = {
        {ReadOutName(Side::White, 12000), "%1, %2 left(White|=00:20:00)"},
        {PanelName(Side::Black, state, RunState::Paused),
         "%1, paused(%1, %2 left(Black|=02:02:01))"},
        {GaugeName(Side::Black), "%1's time used(Black)"},
        {WindowKeysName(state, RunState::Running), "Tikora, any key hands the move to %1(White)"},
        {WindowKeysName(state, RunState::Stopped), "Tikora, stopped"},
        {SpokenTime(73210), "%1 %2 %3(%n hour(s)#2|%n minute(s)#2|%n second(s)#1)"},
        {SpokenTime(0), "%1(%n second(s)#0)"},
        {TimesAnnouncement(state), "%1, %2, %3(%1 to move(Black)|White %1, Black %2(%1 %2(%n "
                                   "minute(s)#19|%n second(s)#58)|%1 %2 %3(%n hour(s)#2|%n "
                                   "minute(s)#2|%n second(s)#1))|%n move(s)#2)"},
        {AddedTimeAnnouncement(state, 600), "%1, both clocks get %2(%1 to move(Black)|%1(%n "
                                            "minute(s)#1))"},
        {LowTimeAnnouncement(Side::White, 300), "%1, %2 left(White|%1(%n second(s)#30))"},
        {RunChangeAnnouncement(RunChange::Started, state), "Started, %1 to move(White)"},
        {RunChangeAnnouncement(RunChange::Continued, state), "Continued, %1 to move(Black)"},
        {TimeOutDescription(Side::White), "%1's time ran out.(White)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Shape(c.phrase), c.shape) << c.phrase.english;
    }
    // Only the end is compared, from the last word of the help's source, as the long sentence is
    // tested by fragments above. If that word were gone, find would return npos and substr would
    // throw.
    EXPECT_EQ(Shape(KeysHelp()).substr(Shape(KeysHelp()).find("buttons.")),
              "buttons.(=F2|=F3|=F1)");
}

} // namespace
} // namespace tikora
