// What a screen reader hears of the window, read through QAccessible as the
// platform's bridge reads it: every control named where the focus lands,
// whose each clock is and which runs, the gauges' values, what the keys do
// while the focus rests on the window, and who ran out of time.
#include "../AccessibleEvents.h"
#include "FormFixture.h"
#include "ui/MessageBoxes.h"
#include "ui/controls/BevelPanel.h"
#include "ui/controls/Gauge.h"
#include "ui/controls/Label.h"
#include "ui/controls/Shape.h"

#include <QAccessible>
#include <QLabel>

namespace tikora::testing {
namespace {

class Accessibility : public FormTest {
protected:
    // The accessible name of the control that holds the focus.
    QString FocusedName() const { return AccessibleName(Focused()); }
    QString PanelName(const char* side) const {
        return AccessibleName(Find<BevelPanel>((std::string("Panel") + side).c_str()));
    }
    int GaugePercent(const char* name) const {
        return AccessibleOf(Find<Gauge>(name))->valueInterface()->currentValue().toInt();
    }
    void StartWithEnter() {
        Find<Button>("ButtonStart")->setFocus(Qt::TabFocusReason);
        Type(Qt::Key_Return);
    }
};

TEST_F(Accessibility, EveryControlInTheFocusOrderIsNamedWhereTheFocusLands) {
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
        EXPECT_EQ(AccessibleOf(Focused())->role(), c.role);
        EXPECT_EQ(FocusedName(), c.name);
    }
}

TEST_F(Accessibility, TheCaptionsAreTheFieldsBuddies) {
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
    const struct {
        const char* field;
        int value, minimum, maximum, step;
    } cases[] = {{"SpinEdit1", 20, 1, 600, 1},
                 {"SpinEdit3", 0, 0, 300, 1},
                 {"SpinEdit40Moves", 10, 0, 300, 1},
                 {"SpinEditMoves", 40, 10, 100, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        QAccessibleValueInterface* value =
            AccessibleOf(Find<SpinEdit>(c.field)->Editor())->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->currentValue().toInt(), c.value);
        EXPECT_EQ(value->minimumValue().toInt(), c.minimum);
        EXPECT_EQ(value->maximumValue().toInt(), c.maximum);
        EXPECT_EQ(value->minimumStepSize().toInt(), c.step);
    }
}

TEST_F(Accessibility, EachClockSaysWhoseItIsItsTimeAndWhetherItRuns) {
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
    Ticks(1);
    EXPECT_EQ(PanelName("White"), "White, 00:19:59 left");
    EXPECT_EQ(PanelName("Black"), "Black, 00:19:59 left, running");
    EXPECT_EQ(AccessibleName(Find<Label>("LabelTimeBlack")), "Black, 00:19:59 left");
    Click(Find<Button>("Button4"));
    EXPECT_EQ(PanelName("Black"), "Black, 00:19:59 left, paused");
    Click(Find<Button>("ButtonStop"));
    EXPECT_EQ(PanelName("Black"), "Black, 00:19:59 left, to move");
}

// A read-out's name follows its text, which changes once a second: a reader
// is told of each change, and of nothing between.
TEST_F(Accessibility, AReadOutIsRenamedOncePerSecondShown) {
    if (!AccessibleEvents::Available())
        GTEST_SKIP() << "no platform accessibility";
    Start();
    AccessibleEvents events;
    auto* readOut = Find<Label>("LabelTimeWhite");
    auto* panel = Find<BevelPanel>("PanelWhite");
    Ticks(1); // 00:19:59
    Ticks(9);
    EXPECT_EQ(events.Of(readOut, QAccessible::NameChanged).size(), 1u);
    EXPECT_EQ(events.Of(panel, QAccessible::NameChanged).size(), 1u);
    Ticks(1); // 00:19:58
    EXPECT_EQ(events.Of(readOut, QAccessible::NameChanged).size(), 2u);
    EXPECT_TRUE(events.Of(Find<Label>("LabelTimeBlack"), QAccessible::NameChanged).empty());
}

TEST_F(Accessibility, TheGaugesTellTheUsedPercentAsItChanges) {
    if (!AccessibleEvents::Available())
        GTEST_SKIP() << "no platform accessibility";
    form->SetFieldValue(TimeControlRole::StartTime, 1);
    Start();
    AccessibleEvents events;
    auto* white = Find<Gauge>("GaugeWhite");
    EXPECT_EQ(AccessibleOf(white)->role(), QAccessible::ProgressBar);
    EXPECT_EQ(AccessibleName(white), "White's time used");
    EXPECT_EQ(AccessibleName(Find<Gauge>("GaugeBlack")), "Black's time used");
    Ticks(150); // a quarter of the minute
    EXPECT_EQ(GaugePercent("GaugeWhite"), 25);
    EXPECT_EQ(GaugePercent("GaugeBlack"), 0);
    const std::vector<int> values = events.ValuesOf(white);
    ASSERT_EQ(values.size(), 25u) << "one event for each percent";
    EXPECT_EQ(values.front(), 1);
    EXPECT_EQ(values.back(), 25);
    EXPECT_TRUE(events.ValuesOf(Find<Gauge>("GaugeBlack")).empty());
}

// After Enter on Start the focus rests on the window, where every key hands
// the move over: the window says so, and says it afresh after each switch.
TEST_F(Accessibility, TheFocusOnTheWindowSaysWhatTheKeysDo) {
    if (!AccessibleEvents::Available())
        GTEST_SKIP() << "no platform accessibility";
    EXPECT_EQ(AccessibleName(form.get()), "Tikora") << "the title, while a control has the focus";
    EXPECT_EQ(AccessibleOf(form.get())->role(), QAccessible::Window);
    AccessibleEvents events;
    StartWithEnter();
    ASSERT_EQ(QApplication::focusWidget(), form.get());
    EXPECT_EQ(FocusedName(), "Tikora, any key hands the move to Black");
    EXPECT_NE(AccessibleOf(form.get())
                  ->text(QAccessible::Description)
                  .indexOf("hands the move to the other"),
              -1);
    const std::vector<HeardEvent> focus = events.Of(form.get(), QAccessible::Focus);
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus.front().name, "Tikora, any key hands the move to Black")
        << "the name is what the reader hears with the focus";

    Type(Qt::Key_A);
    Ticks(1);
    EXPECT_EQ(FocusedName(), "Tikora, any key hands the move to White");
    EXPECT_FALSE(events.Of(form.get(), QAccessible::NameChanged).empty());

    Type(Qt::Key_Tab);
    EXPECT_EQ(AccessibleName(form.get()), "Tikora") << "a control has the focus again";
    EXPECT_TRUE(AccessibleOf(form.get())->text(QAccessible::Description).isEmpty());
    EXPECT_EQ(SideToMove(), Black) << "Tab does not switch";
}

struct TimeOutCase {
    const char* name;
    bool blackPlays; // Black's clock runs out, not White's
    const char* description;
};

class TimeOutBox : public Accessibility, public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(TimeOutBox, IsAnAlertThatNamesWhoseTimeRanOut) {
    form->SetFieldValue(TimeControlRole::StartTime, 1);
    Start();
    if (GetParam().blackPlays) {
        Type(Qt::Key_A);
    }
    QString description, text;
    QAccessible::Role role = QAccessible::NoRole;
    boxes.Expect({QString::fromLatin1(TimeOutCaption), {}, QMessageBox::Ok, [&](QMessageBox* box) {
                      description = AccessibleOf(box)->text(QAccessible::Description);
                      role = AccessibleOf(box)->role();
                      text = box->text();
                  }});
    Ticks(700);
    EXPECT_EQ(role, QAccessible::AlertMessage);
    EXPECT_EQ(description, GetParam().description);
    EXPECT_EQ(text, TimeOutText) << "the visible text is unchanged";
}

INSTANTIATE_TEST_SUITE_P(Sides, TimeOutBox,
                         ::testing::Values(TimeOutCase{"White", false, "White's time ran out."},
                                           TimeOutCase{"Black", true, "Black's time ran out."}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tikora::testing
