// Whole games in the window, driven by key presses, clicks and timer ticks.
#include "FormFixture.h"
#include "ui/MessageBoxes.h"
#include "ui/controls/Gauge.h"
#include "ui/controls/Label.h"
#include "ui/controls/Shape.h"

#include <QFile>

namespace tikora::testing {
namespace {

using Game = FormTest;

// The default game gives each side 20 minutes, which is 12000 ticks of a tenth of a second. After
// 3000 ticks White has 9000 left, shown as 00:15:00, and the gauge reads the used share in
// thousandths: 3000 / 12000 gives 250.
TEST_F(Game, EveryTickShowsTheRunningGame) {
    Start();
    EXPECT_TRUE(Find<TickTimer>("Timer1")->IsEnabled());
    EXPECT_TRUE(Find<Button>("ButtonPlay")->isEnabled());
    Ticks(3000); // five minutes of White's time
    EXPECT_EQ(Find<Label>("LabelTimeWhite")->text(), "00:15:00");
    EXPECT_EQ(Find<Gauge>("GaugeWhite")->Value(), 250);
    // The key changes the side in the engine at once, but the captions are redrawn by the tick.
    // The button names the side that gets the move next, so with White to move it reads "Black To
    // Play".
    Type(Qt::Key_A);
    EXPECT_EQ(Find<Button>("ButtonPlay")->text(), "Black To Play")
        << "a switch shows at the next tick";
    Ticks(1);
    EXPECT_EQ(Find<Button>("ButtonPlay")->text(), "White To Play");
    EXPECT_TRUE(Find<Shape>("ShapeBlack")->isVisible());
    EXPECT_FALSE(Find<Shape>("ShapeWhite")->isVisible());
    // One tick leaves Black 11999 ticks, or 1199.9 seconds; the read-out drops the fraction and
    // shows 19:59.
    EXPECT_EQ(Find<Label>("LabelTimeBlack")->text(), "00:19:59");
    EXPECT_EQ(Find<Label>("Labelmoves")->text(), "0 move");
    // With the tick above, ten ticks have passed since the key, enough for the switch guard to let
    // the click through. Black's reply then completes the first full move.
    Ticks(9);
    Click(Find<Button>("ButtonPlay"));
    Ticks(1);
    EXPECT_EQ(Find<Label>("Labelmoves")->text(), "1 move");
    EXPECT_EQ(Find<Button>("ButtonPlay")->text(), "Black To Play");
}

TEST_F(Game, PauseContinueAndStop) {
    Start();
    Ticks(50);
    Click(Find<Button>("Button4"));
    EXPECT_FALSE(Find<TickTimer>("Timer1")->IsEnabled());
    EXPECT_TRUE(Find<Button>("Button5")->isEnabled());
    EXPECT_FALSE(Find<Button>("ButtonPlay")->isEnabled());
    Ticks(50);
    EXPECT_EQ(TimeLeft(Side::White), 11950);
    Click(Find<Button>("Button5"));
    EXPECT_TRUE(Find<TickTimer>("Timer1")->IsEnabled());
    Ticks(50);
    Click(Find<Button>("ButtonStop"));
    EXPECT_FALSE(Find<TickTimer>("Timer1")->IsEnabled());
    EXPECT_TRUE(Find<Button>("ButtonStart")->isEnabled());
    EXPECT_EQ(Find<Label>("LabelTimeWhite")->text(), "00:19:50") << "Stop keeps the times on show";
}

// Input made after a time-out that the timer slept through is input to a
// window that the time-out box blocks: the box comes, and neither a key nor a
// click gets through, while the box stands or after it is answered.
TEST_F(Game, InputAfterASleptThroughTimeOutIsDropped) {
    using namespace std::chrono_literals;
    Find<SpinEdit>("SpinEdit1")->SetValue(1);
    QLineEdit* increment = Find<SpinEdit>("SpinEdit3")->Editor();

    Start();
    Ticks(600); // White's clock reads 00:00:00: the next tick times out
    increment->setFocus();
    stillClock.Advance(200ms); // two ticks due, not yet delivered
    boxes.Expect({QStringLiteral("Timer"), {}, QMessageBox::Ok, {}});
    Type(Qt::Key_5);
    ASSERT_TRUE(boxes.WaitUntilAnswered());
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(increment->text(), "0") << "the key typed nothing into the field";

    Start();
    Ticks(600);
    const std::uint32_t switches = form->Engine().SwitchRequests();
    stillClock.Advance(200ms);
    boxes.Expect({QStringLiteral("Timer"), {}, QMessageBox::Ok, {}});
    Click(Find<Button>("ButtonPlay"));
    ASSERT_TRUE(boxes.WaitUntilAnswered());
    ASSERT_EQ(boxes.Seen().size(), 2u);
    EXPECT_EQ(form->Engine().SwitchRequests(), switches) << "the click did not switch";
}

// The press that follows a shortcut override dropped for a time-out comes
// while the box stands: to the focused field as Qt Test hands it over, or
// through the window as the window system hands it over, where Qt blocks it
// for the box. Either way it types nothing, and once the box is answered the
// same key types again.
struct KeyRoute {
    const char* name;
    void (*type)(QWidget& focused, Qt::Key key);
};

void PrintTo(const KeyRoute& route, std::ostream* os) {
    *os << route.name;
}

class KeyAfterASleptThroughTimeOut : public FormTest,
                                     public ::testing::WithParamInterface<KeyRoute> {};

TEST_P(KeyAfterASleptThroughTimeOut, TypesNothingUntilTheBoxIsAnswered) {
    using namespace std::chrono_literals;
    Find<SpinEdit>("SpinEdit1")->SetValue(1);
    QLineEdit* increment = Find<SpinEdit>("SpinEdit3")->Editor();
    Start();
    Ticks(600);
    increment->setFocus();
    stillClock.Advance(200ms);
    boxes.Expect({QStringLiteral("Timer"), {}, QMessageBox::Ok, {}});
    GetParam().type(*increment, Qt::Key_5);
    EXPECT_EQ(increment->text(), "0") << "the press typed nothing into the field";
    ASSERT_TRUE(boxes.WaitUntilAnswered());
    ASSERT_EQ(boxes.Seen().size(), 1u);

    form->activateWindow(); // as the window manager does once the box is gone
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    increment->setFocus();
    increment->setCursorPosition(1);
    GetParam().type(*increment, Qt::Key_5);
    EXPECT_EQ(increment->text(), "05") << "no press is dropped any more";
}

INSTANTIATE_TEST_SUITE_P(
    Routes, KeyAfterASleptThroughTimeOut,
    ::testing::Values(KeyRoute{"ToTheField", [](QWidget& focused,
                                                Qt::Key key) { QTest::keyClick(&focused, key); }},
                      KeyRoute{"ThroughTheWindow",
                               [](QWidget& focused, Qt::Key key) {
                                   QTest::keyClick(focused.window()->windowHandle(), key);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Game, ATimeOutStopsTheClocksAndShowsTheBox) {
    Find<SpinEdit>("SpinEdit1")->SetValue(1);
    Start();
    Ticks(600);
    EXPECT_EQ(Find<Label>("LabelTimeWhite")->text(), "00:00:00");
    boxes.Expect({QStringLiteral("Timer"), {}, QMessageBox::Cancel, {}});
    Ticks(1);
    ASSERT_TRUE(boxes.WaitUntilAnswered());
    ASSERT_EQ(boxes.Seen().size(), 1u);
    const SeenBox& box = boxes.Seen().front();
    EXPECT_EQ(box.text, "Time's Out !");
    EXPECT_EQ(box.title, "Timer");
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.defaultButton, QMessageBox::Ok);
    EXPECT_TRUE(form->Engine().Flags().Stopped);
    EXPECT_FALSE(Find<TickTimer>("Timer1")->IsEnabled());
    EXPECT_EQ(TimeLeft(Side::White), 0);
    form->activateWindow(); // as the window manager does once the box is gone
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_TRUE(Find<Button>("ButtonStart")->hasFocus());
    Type(Qt::Key_A);
    EXPECT_EQ(TimeLeft(Side::White), 0) << "a key after the time-out hands nothing over";
    EXPECT_EQ(SideToMove(), Side::White);

    Type(Qt::Key_Return); // a fresh game from the full start time
    EXPECT_EQ(Find<Label>("LabelTimeWhite")->text(), "00:01:00");
    EXPECT_TRUE(Find<TickTimer>("Timer1")->IsEnabled());
}

TEST_F(Game, WholeGameWithIncrementAndAddedTime) {
    Find<SpinEdit>("SpinEdit1")->SetValue(1);
    Find<SpinEdit>("SpinEdit3")->SetValue(2);
    UseAddedTime(1, 10);
    Start();
    for (int move = 0; move < 20; ++move) {
        Type(move % 2 == 0 ? Qt::Key_W : Qt::Key_B);
        Ticks(10);
    }
    EXPECT_EQ(Find<Label>("Labelmoves")->text(), "10 moves");
    EXPECT_EQ(TimeLeft(Side::White), 600 - 100 + 200 + 600);
    EXPECT_EQ(Find<Label>("LabelTimeWhite")->text(), "00:02:10");
    EXPECT_EQ(Find<Gauge>("GaugeWhite")->Value(), 0)
        << "more than the start time shows an empty gauge";
}

// No box is announced, so a question on closing would fail the test here and again at tear-down.
TEST_F(Game, ClosingInAnyStateSavesWithoutAQuestion) {
    Start();
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(boxes.Seen().empty());
    EXPECT_TRUE(QFile::exists(SettingsPath()));
}

// The last character is compared by its code: "/" comes just after the period and gets one added,
// while "!" and ")" come before it and do not. An empty text stays empty. No window is needed,
// hence a plain test without the fixture.
TEST(ErrorBox, AddsAPeriodOnlyAfterACharacterAboveIt) {
    EXPECT_EQ(WithClosingPeriod(QStringLiteral("Bad value")), "Bad value.");
    EXPECT_EQ(WithClosingPeriod(QStringLiteral("Bad value.")), "Bad value.");
    EXPECT_EQ(WithClosingPeriod(QStringLiteral("Bad value!")), "Bad value!");
    EXPECT_EQ(WithClosingPeriod(QStringLiteral("Bad (value)")), "Bad (value)");
    EXPECT_EQ(WithClosingPeriod(QStringLiteral("Bad value /")), "Bad value /.");
    EXPECT_EQ(WithClosingPeriod(QStringLiteral("")), "");
}

} // namespace
} // namespace tikora::testing
