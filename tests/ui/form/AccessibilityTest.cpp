// What a screen reader hears of the window, read through QAccessible as the
// platform's bridge reads it: every control named where the focus lands,
// whose each clock is and which runs, the gauges' values, what the keys do
// while the focus rests on the window, the notifications of each switch, run
// change, added time, low time, F1, F2 and F3, quiet between moves, and who
// ran out of time.
#include "../AccessibleEvents.h"
#include "FormFixture.h"
#include "display/AccessibleTexts.h"
#include "display/ClockDisplay.h"
#include "ui/MessageBoxes.h"
#include "ui/controls/BevelPanel.h"
#include "ui/controls/Gauge.h"
#include "ui/controls/Label.h"
#include "ui/controls/Shape.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>
#include <vector>

namespace tikora::testing {
namespace {

// Fixture for tests that read the window through accessible interfaces rather than widget
// properties, so a wrong name, role or value shows up as a reader would meet it. Time moves only
// as the tests call Ticks, ten ticks to a second.
class Accessibility : public FormTest {
protected:
    // The accessible name of the control that holds the focus.
    QString FocusedName() const { return AccessibleName(Focused()); }
    // The side completes the object name, so "White" finds PanelWhite. The temporary string lives
    // until the end of the whole expression, which keeps the c_str() pointer valid during the
    // search.
    QString PanelName(const char* side) const {
        return AccessibleName(Find<BevelPanel>((std::string("Panel") + side).c_str()));
    }
    // The value interface is used without a null check, so pass only controls that report a value.
    int GaugePercent(const char* name) const {
        return AccessibleOf(Find<Gauge>(name))->valueInterface()->currentValue().toInt();
    }
    // Unlike a bare Start(), this puts the focus on the Start button first. The button is disabled
    // by its own action, which leaves the focus on the window; the tests of the window's name
    // depend on that.
    void StartWithEnter() {
        Find<Button>("ButtonStart")->setFocus(Qt::TabFocusReason);
        Type(Qt::Key_Return);
    }
};

TEST_F(Accessibility, EveryControlInTheFocusOrderIsNamedWhereTheFocusLands) {
    // A disabled control can't take the focus: the option enables the two fields of the second
    // row, and the running game enables Play, Stop and Pause. Start itself is disabled by then and
    // so is not in the table.
    Find<QCheckBox>("CheckBox40Moves")->setChecked(true);
    Start();
    const struct {
        const char* control;
        QAccessible::Role role;
        const char* name;
    } cases[] = {
        {"ButtonPlay", QAccessible::Button, "Black To Play"},
        {"ButtonStop", QAccessible::Button, "Stop"},
        {"Button4", QAccessible::Button, "Pause"},
        {"SpinEdit1", QAccessible::SpinBox, "Start Time (mn)"},
        {"SpinEdit3", QAccessible::SpinBox, "Per move (s)"},
        {"SpinEdit40Moves", QAccessible::SpinBox, "Added time (mn)"},
        {"CheckBox40Moves", QAccessible::CheckBox, "Use this option"},
        {"SpinEditMoves", QAccessible::SpinBox, "After (moves)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        Find<QWidget>(c.control)->setFocus(Qt::TabFocusReason);
        // Role and name are asked of Focused(), not of the control in the table, so the check
        // covers the place where the focus really landed.
        EXPECT_EQ(AccessibleOf(Focused())->role(), c.role);
        EXPECT_EQ(FocusedName(), c.name);
    }
}

// A reader finds the second row's fields in their group, once.
TEST_F(Accessibility, TheSecondRowsFieldsAreInTheirGroup) {
    for (const char* field : {"SpinEdit40Moves", "SpinEditMoves"}) {
        SCOPED_TRACE(field);
        QAccessibleInterface* parent = AccessibleOf(Find<SpinEdit>(field))->parent();
        ASSERT_NE(parent, nullptr);
        // The parent is compared by object as well as by name, so another group with the same
        // title would not pass.
        EXPECT_EQ(parent->object(), Find<QGroupBox>("GroupBox2"));
        EXPECT_EQ(parent->text(QAccessible::Name), "After X moves");
    }
    QAccessibleInterface* area = AccessibleOf(Find<QWidget>("ClientArea"));
    // The other half of "once": if the client area listed the field among its children too, a
    // reader walking the tree would meet it twice.
    for (int i = 0; i < area->childCount(); ++i) {
        EXPECT_NE(area->child(i)->object(), Find<SpinEdit>("SpinEditMoves"));
    }
}

TEST_F(Accessibility, TheCaptionsAreTheFieldsBuddies) {
    // A buddy is the link Qt uses to relate a caption to its field. Each pair is compared by
    // pointer, so two captions swapped between fields would fail.
    const struct {
        const char* label;
        const char* field;
    } cases[] = {{"Label6", "SpinEdit1"},
                 {"Label7", "SpinEdit3"},
                 {"Label1", "SpinEdit40Moves"},
                 {"Label4", "SpinEditMoves"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Find<QLabel>(c.label)->buddy(), Find<SpinEdit>(c.field));
    }
}

TEST_F(Accessibility, TheFieldsTellTheirValuesAndRanges) {
    // These are the values the fixture's window holds before any game. The range and step matter
    // as much as the value: SpinEditMoves, for one, goes from 10 to 100 in tens.
    const struct {
        const char* field;
        int value, minimum, maximum, step;
    } cases[] = {{"SpinEdit1", 20, 1, 600, 1},
                 {"SpinEdit3", 0, 0, 300, 1},
                 {"SpinEdit40Moves", 10, 0, 300, 1},
                 {"SpinEditMoves", 40, 10, 100, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        QAccessibleValueInterface* value = AccessibleOf(Find<SpinEdit>(c.field))->valueInterface();
        // An assertion rather than an expectation, because the lines below dereference the
        // pointer.
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->currentValue().toInt(), c.value);
        EXPECT_EQ(value->minimumValue().toInt(), c.minimum);
        EXPECT_EQ(value->maximumValue().toInt(), c.maximum);
        EXPECT_EQ(value->minimumStepSize().toInt(), c.step);
    }
}

TEST_F(Accessibility, EachClockSaysWhoseItIsItsTimeAndWhetherItRuns) {
    // Before the start White is to move. Only the panel's name carries that state; the read-out's
    // name has just the side and the time.
    EXPECT_EQ(AccessibleName(Find<Label>("LabelTimeWhite")), "White, 00:20:00 left");
    EXPECT_EQ(AccessibleName(Find<Label>("LabelTimeBlack")), "Black, 00:20:00 left");
    EXPECT_EQ(PanelName("White"), "White, 00:20:00 left, to move");
    EXPECT_EQ(PanelName("Black"), "Black, 00:20:00 left");
    EXPECT_EQ(AccessibleOf(Find<BevelPanel>("PanelWhite"))->role(), QAccessible::Grouping);
    EXPECT_EQ(AccessibleName(Find<Shape>("ShapeWhite")), "White to move");
    EXPECT_EQ(AccessibleName(Find<Shape>("ShapeBlack")), "Black to move");

    Start();
    Ticks(10);
    EXPECT_EQ(PanelName("White"), "White, 00:19:59 left, running");
    Type(Qt::Key_A);
    // One tick is enough for Black to read 19:59: a tenth of a second off 20:00 leaves 19:59.9,
    // and the fraction is dropped. White's time stands still from the switch on.
    Ticks(1);
    EXPECT_EQ(PanelName("White"), "White, 00:19:59 left");
    EXPECT_EQ(PanelName("Black"), "Black, 00:19:59 left, running");
    EXPECT_EQ(AccessibleName(Find<Label>("LabelTimeBlack")), "Black, 00:19:59 left");
    Click(Find<Button>("Button4"));
    EXPECT_EQ(PanelName("Black"), "Black, 00:19:59 left, paused");
    // Stopping keeps both the time and the side to move; only the state at the end of the name
    // changes, from "paused" to "to move".
    Click(Find<Button>("ButtonStop"));
    EXPECT_EQ(PanelName("Black"), "Black, 00:19:59 left, to move");
}

// A switch is shown at the next tick, yet a reader who asks at once already
// hears the move handed over and the increment added: the names come from
// the clock as it stands, not from what was last painted.
TEST_F(Accessibility, AClockIsNamedAsItStandsBeforeTheSwitchIsPainted) {
    Find<SpinEdit>("SpinEdit3")->SetValue(5);
    Start();
    Ticks(10);
    Type(Qt::Key_A);
    ASSERT_TRUE(Find<Shape>("ShapeBlack")->isHidden()) << "the switch is not painted yet";
    EXPECT_EQ(Find<Label>("LabelTimeWhite")->text(), "00:19:59");
    EXPECT_EQ(AccessibleName(Find<Label>("LabelTimeWhite")), "White, 00:20:04 left");
    EXPECT_EQ(PanelName("White"), "White, 00:20:04 left");
    EXPECT_EQ(PanelName("Black"), "Black, 00:20:00 left, running");
}

// While a clock runs, its read-out, its panel and its gauge are named and
// valued afresh whenever a reader asks, and nothing is announced between two
// moves: a screen reader would speak each announcement, or answer it with
// queries, while the players think.
TEST_F(Accessibility, AGameIsQuietBetweenMovesYetCurrentWhenAsked) {
    if (!AccessibleEvents::Available()) {
        GTEST_SKIP() << "no platform accessibility";
    }
    Find<SpinEdit>("SpinEdit1")->SetValue(1);
    Start();
    AccessibleEvents events;
    Ticks(150); // a quarter of the minute
    EXPECT_EQ(AccessibleName(Find<Label>("LabelTimeWhite")), "White, 00:00:45 left");
    EXPECT_EQ(PanelName("White"), "White, 00:00:45 left, running");
    EXPECT_EQ(GaugePercent("GaugeWhite"), 25);
    EXPECT_EQ(GaugePercent("GaugeBlack"), 0);
    auto* white = Find<Gauge>("GaugeWhite");
    EXPECT_EQ(AccessibleOf(white)->role(), QAccessible::ProgressBar);
    EXPECT_EQ(AccessibleName(white), "White's time used");
    EXPECT_EQ(AccessibleName(Find<Gauge>("GaugeBlack")), "Black's time used");
    for (const HeardEvent& event : events.All()) {
        ADD_FAILURE() << "event " << event.type << " from "
                      << (event.object ? event.object->objectName().toStdString() : "nothing")
                      << " named " << event.name.toStdString();
    }
}

// Each switch, each change of the run state and F2 are spoken as a
// notification: shown on the window, drawing nothing, leaving the focus.
TEST_F(Accessibility, SwitchesRunChangesAndF2AreAnnounced) {
    if (!AccessibleEvents::Available()) {
        GTEST_SKIP() << "no platform accessibility";
    }
    AccessibleEvents events;
    const auto announced = [&] {
        const std::vector<QString> said = Announced(events);
        return said.empty() ? QString() : said.back();
    };
    StartWithEnter();
    EXPECT_EQ(announced(), "Started, White to move");
    Ticks(10);
    Type(Qt::Key_A);
    EXPECT_EQ(announced(), "Black to move");
    events.Clear();
    Type(Qt::Key_B);
    EXPECT_TRUE(announced().isEmpty()) << "the guard dropped that key: nothing passed";
    Ticks(10);
    const QImage before = form->grab().toImage();
    QWidget* const focused = QApplication::focusWidget();
    Type(Qt::Key_F2);
    EXPECT_EQ(announced(),
              "Black to move, White 19 minutes 59 seconds, Black 19 minutes 59 seconds, 0 moves");
    EXPECT_EQ(SideToMove(), Side::Black) << "F2 does not switch";
    EXPECT_EQ(QApplication::focusWidget(), focused);
    EXPECT_EQ(form->grab().toImage(), before) << "the notification draws nothing";
    Click(Find<Button>("Button4"));
    EXPECT_EQ(announced(), "Paused");
    Click(Find<Button>("Button5"));
    EXPECT_EQ(announced(), "Continued, Black to move");
    Click(Find<Button>("ButtonStop"));
    EXPECT_EQ(announced(), "Stopped");
    events.Clear();
    Type(Qt::Key_C);
    EXPECT_TRUE(announced().isEmpty()) << "a key once stopped hands nothing over";
}

// In every run state the screen, what F2 says and the clock agree: the
// read-outs, the counter and the block under the side to move show the
// clock's state, and F2 says that state. Paused or stopped, a key pressed
// there changes none of them; running, a switch shows at the next tick.
TEST_F(Accessibility, TheScreenAndF2AgreeWithTheClockInEveryRunState) {
    if (!AccessibleEvents::Available()) {
        GTEST_SKIP() << "no platform accessibility";
    }
    AccessibleEvents events;
    const auto agree = [&](const char* when, bool keyFirst) {
        SCOPED_TRACE(when);
        if (keyFirst) {
            Type(Qt::Key_A);
        }
        const ClockState& state = form->Engine().State();
        EXPECT_EQ(Find<Label>("LabelTimeWhite")->text().toStdString(),
                  TimeText(state.TimeLeft[Side::White]));
        EXPECT_EQ(Find<Label>("LabelTimeBlack")->text().toStdString(),
                  TimeText(state.TimeLeft[Side::Black]));
        EXPECT_EQ(Find<Label>("Labelmoves")->text().toStdString(), MovesText(state.MoveCount));
        EXPECT_EQ(Find<Shape>("ShapeWhite")->isVisible(), state.SideToMove == Side::White);
        EXPECT_EQ(Find<Shape>("ShapeBlack")->isVisible(), state.SideToMove == Side::Black);
        events.Clear();
        Type(Qt::Key_F2);
        const std::vector<QString> said = Announced(events);
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said.back().toStdString(), TimesAnnouncement(state).english);
    };
    agree("before the first Start", true);
    Start();
    Ticks(25);
    Type(Qt::Key_A);
    Ticks(25);
    agree("running, after a switch and a tick", false);
    Click(Find<Button>("Button4"));
    agree("paused", true);
    Click(Find<Button>("Button5"));
    Ticks(25);
    Click(Find<Button>("ButtonStop"));
    agree("stopped", true);
}

// A run change is announced before the focus it moves, so that a reader,
// which speaks in turn, says the change first.
TEST_F(Accessibility, ARunChangeIsAnnouncedBeforeTheFocusMoves) {
    if (!AccessibleEvents::Available()) {
        GTEST_SKIP() << "no platform accessibility";
    }
    AccessibleEvents events;
    StartWithEnter();
    ASSERT_EQ(QApplication::focusWidget(), form.get());
    const std::vector<HeardEvent>& all = events.All();
    const auto first = [&](auto&& is) {
        return std::find_if(all.begin(), all.end(), is) - all.begin();
    };
    const auto told = first([](const HeardEvent& e) {
        return e.type == QAccessible::ObjectShow && e.name == "Started, White to move";
    });
    const auto focus = first([&](const HeardEvent& e) {
        return e.type == QAccessible::Focus && e.object == form.get();
    });
    ASSERT_LT(focus, static_cast<std::ptrdiff_t>(all.size()));
    EXPECT_LT(told, focus);
}

// F1 tells the keys, F3 pauses and continues from anywhere; neither switches.
TEST_F(Accessibility, F1TellsTheKeysAndF3PausesAndContinues) {
    if (!AccessibleEvents::Available()) {
        GTEST_SKIP() << "no platform accessibility";
    }
    AccessibleEvents events;
    Type(Qt::Key_F3);
    EXPECT_EQ(Announced(events).back(), "Stopped") << "nothing to pause";
    StartWithEnter();
    Ticks(10);
    Type(Qt::Key_F1);
    EXPECT_EQ(Announced(events).back(), QString::fromStdString(KeysHelp().english));
    Find<SpinEdit>("SpinEdit3")->setFocus(Qt::TabFocusReason);
    Type(Qt::Key_F3);
    EXPECT_EQ(Announced(events).back(), "Paused");
    EXPECT_TRUE(form->Engine().Flags().Paused);
    EXPECT_EQ(Focused(), Find<SpinEdit>("SpinEdit3")) << "the focus stays where it was";
    Type(Qt::Key_F3);
    EXPECT_EQ(Announced(events).back(), "Continued, White to move");
    EXPECT_FALSE(form->Engine().Flags().Paused);
    EXPECT_EQ(SideToMove(), Side::White) << "function keys never switch";
}

// Space on the focused Pause button hands the move over and then pauses:
// both are said, each in a notification of its own, neither emptied.
TEST_F(Accessibility, SpaceOnPauseSaysTheSwitchAndThePause) {
    if (!AccessibleEvents::Available()) {
        GTEST_SKIP() << "no platform accessibility";
    }
    StartWithEnter();
    Ticks(10);
    Find<Button>("Button4")->setFocus(Qt::TabFocusReason);
    AccessibleEvents events;
    Type(Qt::Key_Space);
    EXPECT_EQ(Announced(events), (std::vector<QString>{"Black to move", "Paused"}));
    for (QWidget* shown : form->findChildren<QWidget*>("Notification")) {
        EXPECT_FALSE(AccessibleName(shown).isEmpty());
    }
}

// The added time is told at the move that grants it; low time is told as
// the running clock falls to 1 minute, 30 and 10 seconds, once each.
TEST_F(Accessibility, AddedTimeAndLowTimeAreTold) {
    if (!AccessibleEvents::Available()) {
        GTEST_SKIP() << "no platform accessibility";
    }
    Find<SpinEdit>("SpinEdit1")->SetValue(2);
    UseAddedTime(1, 10);
    Start();
    AccessibleEvents events;
    for (int move = 0; move < 19; ++move) {
        Ticks(11);
        Type(Qt::Key_A);
    }
    EXPECT_EQ(Announced(events).back(), "Black to move");
    Ticks(11);
    Type(Qt::Key_A);
    EXPECT_EQ(Announced(events).back(), "White to move, both clocks get 1 minute");
    events.Clear();
    Ticks(TimeLeft(Side::White) - 600);
    EXPECT_EQ(Announced(events), std::vector<QString>{"White, 1 minute left"});
    Ticks(300);
    Ticks(200);
    Ticks(50);
    EXPECT_EQ(Announced(events),
              (std::vector<QString>{"White, 1 minute left", "White, 30 seconds left",
                                    "White, 10 seconds left"}));
}

// After Enter on Start the focus rests on the window, where every key hands
// the move over: the window says so, and says it afresh after each switch;
// its description is both times as they stand, and nothing of the keys.
TEST_F(Accessibility, TheFocusOnTheWindowSaysWhatTheKeysDo) {
    if (!AccessibleEvents::Available()) {
        GTEST_SKIP() << "no platform accessibility";
    }
    EXPECT_EQ(AccessibleName(form.get()), "Tikora") << "the title, while a control has the focus";
    EXPECT_EQ(AccessibleOf(form.get())->role(), QAccessible::Window);
    AccessibleEvents events;
    StartWithEnter();
    ASSERT_EQ(QApplication::focusWidget(), form.get());
    EXPECT_EQ(FocusedName(), "Tikora, any key hands the move to Black");
    EXPECT_EQ(AccessibleOf(form.get())->text(QAccessible::Description),
              "White 20 minutes, Black 20 minutes");
    Ticks(10);
    EXPECT_EQ(AccessibleOf(form.get())->text(QAccessible::Description),
              "White 19 minutes 59 seconds, Black 20 minutes")
        << "the description is current whenever it is read";
    const std::vector<HeardEvent> focus = events.Of(form.get(), QAccessible::Focus);
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus.front().name, "Tikora, any key hands the move to Black")
        << "the name is what the reader hears with the focus";

    Type(Qt::Key_A);
    Ticks(1);
    EXPECT_EQ(FocusedName(), "Tikora, any key hands the move to White");
    EXPECT_FALSE(events.Of(form.get(), QAccessible::NameChanged).empty());
    Type(Qt::Key_F3);
    EXPECT_EQ(FocusedName(), "Tikora, paused") << "a key hands nothing over during a pause";

    Type(Qt::Key_Tab);
    EXPECT_EQ(AccessibleName(form.get()), "Tikora") << "a control has the focus again";
    EXPECT_TRUE(AccessibleOf(form.get())->text(QAccessible::Description).isEmpty());
    EXPECT_EQ(SideToMove(), Side::Black) << "Tab does not switch";
}

struct TimeOutCase {
    // Also becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    bool blackPlays; // Black's clock runs out, not White's
    const char* whoRanOut;
};

// The base fixture is already a test class, so only the parameter interface is added here.
class TimeOutBox : public Accessibility, public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(TimeOutBox, IsAnAlertThatNamesWhoseTimeRanOut) {
    Find<SpinEdit>("SpinEdit1")->SetValue(1);
    Start();
    if (GetParam().blackPlays) {
        Type(Qt::Key_A);
    }
    QString whoRanOut, text;
    QSize whoSize;
    QAccessible::Role role = QAccessible::NoRole;
    boxes.Expect({QString::fromLatin1(TimeOutCaption), {}, QMessageBox::Ok, [&](QMessageBox* box) {
                      auto* who = box->findChild<QLabel*>("WhoRanOut");
                      if (who != nullptr) {
                          whoRanOut = AccessibleName(who);
                          whoSize = who->size();
                      }
                      role = AccessibleOf(box)->role();
                      text = box->text();
                  }});
    Ticks(700);
    ASSERT_TRUE(boxes.WaitUntilAnswered());
    EXPECT_EQ(role, QAccessible::AlertMessage);
    EXPECT_EQ(whoRanOut, GetParam().whoRanOut) << "a label of the alert's, which readers read";
    EXPECT_TRUE(whoSize.isEmpty()) << "and which draws nothing";
    EXPECT_EQ(text, TimeOutText) << "the visible text is unchanged";
}

INSTANTIATE_TEST_SUITE_P(Sides, TimeOutBox,
                         ::testing::Values(TimeOutCase{"White", false, "White's time ran out."},
                                           TimeOutCase{"Black", true, "Black's time ran out."}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tikora::testing
