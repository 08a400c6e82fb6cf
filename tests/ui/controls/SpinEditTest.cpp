/*
 * Drives a SpinEdit in a shown, active window with key, input method, wheel, mouse and focus
 * events, and checks its text, its value and how often it beeps. The text is the state the tests
 * watch: typing edits it, Value() reads it within the range without changing it, and a step or a
 * loss of focus may rewrite it. Tables of cases cover typing, commits, reading, stepping and
 * leaving. Most tests put a text straight into the editor, act on the field, and compare the text
 * that results.
 */
#include "ui/controls/SpinEdit.h"

#include "StepButtons.h"
#include "ui/controls/Beep.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QWheelEvent>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <utility>

namespace tikora {
namespace {

constexpr std::int32_t IntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t IntMin = std::numeric_limits<std::int32_t>::min();

// A shown, active window holding one SpinEdit (49 x 26, as the window places
// them) and a line edit to move the focus to.
class SpinEditTest : public ::testing::Test {
protected:
    // The window owns both fields. It has to be active before the focus is set, as no widget has
    // the focus in an inactive window. If activation fails, the ASSERT ends SetUp and GoogleTest
    // skips the test body.
    void SetUp() override {
        spin = new SpinEdit(&window);
        spin->setGeometry(10, 10, 49, 26);
        other = new QLineEdit(&window);
        other->setGeometry(10, 50, 80, 26);
        window.resize(120, 90);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        spin->setFocus(Qt::TabFocusReason);
    }

    // Sets the step as well, so a call that leaves it out puts the step back to 1.
    void SetRange(std::int32_t minimum, std::int32_t maximum, std::int32_t step = 1) {
        spin->SetMinimum(minimum);
        spin->SetMaximum(maximum);
        spin->SetStep(step);
    }

    QString Text() const { return spin->Editor()->text(); }
    // Goes round the key filter, so a test can start from text that could not be typed or is out
    // of range. QLineEdit::setText() also drops the selection and puts the cursor at the end, so a
    // 5 typed after "12" gives "125".
    void SetText(const QString& text) { spin->Editor()->setText(text); }

    QWidget window;
    SpinEdit* spin = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(SpinEditTest, StartsAtZeroWithStepOne) {
    EXPECT_EQ(Text(), "0");
    EXPECT_EQ(spin->Value(), 0);
    EXPECT_EQ(spin->Step(), 1);
}

struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* textAfter;
    bool beeps;
};

// GoogleTest finds this overload by the type of its argument and uses it to show the case when a
// test fails; the other PrintTo functions here work the same way.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << "key 0x" << std::hex << c.key << std::dec << " modifiers 0x" << std::hex
        << c.modifiers.toInt() << std::dec << " -> \"" << c.textAfter
        << (c.beeps ? "\", beep" : "\"");
}

class SpinEditKeys : public SpinEditTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SpinEditKeys, AcceptOrRefuse) {
    const KeyCase& c = GetParam();
    SetText("12");
    // The count runs on from test to test, so only its growth says anything about this key.
    const int beepsBefore = BeepCount();
    QTest::keyClick(spin, c.key, c.modifiers);
    EXPECT_EQ(Text(), c.textAfter);
    EXPECT_EQ(BeepCount() - beepsBefore, c.beeps ? 1 : 0);
}

constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;

// Each row starts from "12" with the cursor at the end and a step of 1: Backspace leaves "1", Up
// gives "13" and Down "11". A row with unchanged text and no beep means the key was let through
// but edits nothing, as Ctrl+A, which only selects.
INSTANTIATE_TEST_SUITE_P(
    Table, SpinEditKeys,
    ::testing::Values(
        // number characters go in
        KeyCase{Qt::Key_5, None, "125", false}, KeyCase{Qt::Key_0, None, "120", false},
        KeyCase{Qt::Key_Plus, None, "12+", false}, KeyCase{Qt::Key_Minus, None, "12-", false},
        KeyCase{Qt::Key_Period, None, "12.", false}, KeyCase{Qt::Key_Comma, None, "12,", false},
        KeyCase{Qt::Key_7, Qt::KeypadModifier, "127", false},
        // other characters, Enter included, are refused with a beep
        KeyCase{Qt::Key_A, None, "12", true}, KeyCase{Qt::Key_A, Qt::ShiftModifier, "12", true},
        KeyCase{Qt::Key_Space, None, "12", true}, KeyCase{Qt::Key_Dollar, None, "12", true},
        KeyCase{Qt::Key_Slash, None, "12", true}, KeyCase{Qt::Key_Return, None, "12", true},
        KeyCase{Qt::Key_Enter, Qt::KeypadModifier, "12", true},
        KeyCase{Qt::Key_Return, Ctrl, "12", true},
        // control characters keep their meaning
        KeyCase{Qt::Key_Backspace, None, "1", false}, KeyCase{Qt::Key_Escape, None, "12", false},
        KeyCase{Qt::Key_Q, Ctrl, "12", false}, KeyCase{Qt::Key_A, Ctrl, "12", false},
        // keys without a character keep their meaning; Up and Down step
        KeyCase{Qt::Key_Left, None, "12", false}, KeyCase{Qt::Key_Home, None, "12", false},
        KeyCase{Qt::Key_F2, None, "12", false}, KeyCase{Qt::Key_Shift, None, "12", false},
        KeyCase{Qt::Key_A, Qt::AltModifier, "12", false}, KeyCase{Qt::Key_Up, None, "13", false},
        KeyCase{Qt::Key_Down, None, "11", false},
        // PageUp and PageDown do not step
        KeyCase{Qt::Key_PageUp, None, "12", false}, KeyCase{Qt::Key_PageDown, None, "12", false}));

// A held arrow key steps once for each key press the keyboard repeats, as a
// tapped one does.
TEST_F(SpinEditTest, AHeldArrowKeyStepsOncePerRepeat) {
    SetText("12");
    for (int repeat = 0; repeat < 3; ++repeat) {
        // The last argument marks an auto-repeat: the first press is a real one, the next two are
        // repeats, and the only release follows the loop. Three presses take 12 to 15.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), repeat > 0);
        QApplication::sendEvent(spin, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(spin, &release);
    EXPECT_EQ(Text(), "15");
}

TEST_F(SpinEditTest, TheWheelDoesNotStep) {
    SetText("12");
    const QPointF at = spin->rect().center();
    // An angle of 120 is one notch of a common wheel, turned away from the user, which would step
    // a plain QSpinBox up.
    QWheelEvent wheel(at, spin->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(spin, &wheel);
    EXPECT_EQ(Text(), "12");
}

struct CommitCase {
    const char* name;
    const char* commit; // UTF-8
    const char* textAfter;
    bool beeps;
};

void PrintTo(const CommitCase& c, std::ostream* os) {
    *os << c.name;
}

// Text an input method commits, or that a dead key or a Compose sequence
// makes, reaches the field as an input method event, which it takes by the
// rule for typed keys: whole when every character could be typed, else not at
// all, with a beep.
class SpinEditCommits : public SpinEditTest, public ::testing::WithParamInterface<CommitCase> {};

TEST_P(SpinEditCommits, TakeOnlyWhatCouldBeTyped) {
    const CommitCase& c = GetParam();
    SetText("12");
    const int beepsBefore = BeepCount();
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8(c.commit));
    // Sent to the field and not to its editor, since the field is what holds the focus.
    QApplication::sendEvent(spin, &commit);
    EXPECT_EQ(Text(), QString::fromUtf8(c.textAfter));
    EXPECT_EQ(BeepCount() - beepsBefore, c.beeps ? 1 : 0);
    // A refused commit is accepted as an event too; the refusal shows in the text and the beep
    // alone.
    EXPECT_TRUE(commit.isAccepted());
}

// The case names become part of the test names, so they may hold only letters and digits.
// "DigitAndLetter" shows that a commit is not taken in part: the text stays "12" and does not
// become "121". The superscript two is a number character in Unicode but not a decimal digit, and
// is refused. An empty commit is no refusal, so it does not beep.
INSTANTIATE_TEST_SUITE_P(
    Table, SpinEditCommits,
    ::testing::Values(CommitCase{"Digit", "5", "125", false},
                      CommitCase{"Digits", "34", "1234", false},
                      CommitCase{"Minus", "-", "12-", false},
                      CommitCase{"DeadKeyLetter", "\u00ea", "12", true},    // ê
                      CommitCase{"ComposeSequence", "\u0153", "12", true},  // œ
                      CommitCase{"InputMethodKanji", "\u8d64", "12", true}, // 赤
                      CommitCase{"DigitAndLetter", "1\u00ea", "12", true},
                      CommitCase{"SuperscriptTwo", "\u00b2", "12", true}, // dead ^ then 2
                      CommitCase{"NothingCommitted", "", "12", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The pre-edit text an input method shows while a character is being
// composed is no part of the field's text, and no refusal either.
TEST_F(SpinEditTest, PreeditIsNotTyped) {
    SetText("12");
    const int beepsBefore = BeepCount();
    // The first argument is the pre-edit text; the commit string stays empty.
    QInputMethodEvent preedit(QString::fromUtf8("\u3042"), {}); // あ
    QApplication::sendEvent(spin, &preedit);
    EXPECT_EQ(Text(), "12");
    EXPECT_EQ(BeepCount(), beepsBefore);
}

TEST_F(SpinEditTest, TellsInputMethodsItTakesNumbers) {
    // Asked of the field, because input methods query the widget that has the focus.
    EXPECT_TRUE(spin->inputMethodQuery(Qt::ImHints)
                    .value<Qt::InputMethodHints>()
                    .testFlag(Qt::ImhFormattedNumbersOnly));
}

// Deleting a field while its editor has the focus moves the focus on while
// the field is half destroyed; that loss of focus must not reach the field.
TEST_F(SpinEditTest, DeletingTheFocusedFieldIsQuiet) {
    SetRange(1, 600);
    // 999 is above the maximum, so a loss of focus that did reach the field would have a number to
    // rewrite.
    SetText(QStringLiteral("999"));
    ASSERT_TRUE(spin->Editor()->hasFocus());
    delete spin;
    // Deleting a child takes it off its parent's list, so the window does not delete it again;
    // clearing the pointer keeps it from dangling.
    spin = nullptr;
    EXPECT_TRUE(other->hasFocus() || QApplication::focusWidget() == nullptr);
}

TEST_F(SpinEditTest, LineEditKeysStillEdit) {
    SetText("12");
    QTest::keyClick(spin, Qt::Key_Home);
    QTest::keyClick(spin, Qt::Key_Minus);
    EXPECT_EQ(Text(), "-12");
    // Ctrl+A must still select everything, so that the 7 replaces "-12" and is not added to it.
    QTest::keyClick(spin, Qt::Key_A, Ctrl);
    QTest::keyClick(spin, Qt::Key_7);
    EXPECT_EQ(Text(), "7");
}

TEST_F(SpinEditTest, CharacterKeysDoNotTravelToTheParent) {
    const std::pair<Qt::Key, const char*> keys[] = {
        {Qt::Key_5, "5"}, {Qt::Key_A, "a"}, {Qt::Key_Escape, "\x1b"}, {Qt::Key_Return, "\r"}};
    for (const auto& [key, text] : keys) {
        SCOPED_TRACE(key);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
        // A new event starts out accepted. Ignoring it first means that it can only end up
        // accepted if the field, or a parent it travelled to, accepts it.
        press.ignore();
        QApplication::sendEvent(spin, &press);
        EXPECT_TRUE(press.isAccepted());
    }
}

TEST_F(SpinEditTest, PasteIsNotFiltered) {
    for (auto [key, modifiers] :
         {std::pair{Qt::Key_V, Ctrl},
          std::pair{Qt::Key_Insert, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
        SCOPED_TRACE(key);
        QGuiApplication::clipboard()->setText("abc");
        // Emptied in each round, or the second paste would be added to the first.
        SetText("");
        const int beepsBefore = BeepCount();
        QTest::keyClick(spin, key, modifiers);
        // Typed, these letters would be refused with a beep; pasted, they go in as they are.
        EXPECT_EQ(Text(), "abc");
        EXPECT_EQ(BeepCount(), beepsBefore);
    }
}

struct ReadCase {
    const char* text;
    std::int32_t value;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" -> " << c.value;
}

class SpinEditValue : public SpinEditTest, public ::testing::WithParamInterface<ReadCase> {};

// The value as leaving the field would make it, read while the text stays as
// typed: the focus never leaves, and nothing is rewritten.
TEST_P(SpinEditValue, ReadsWholeNumberWithinTheRangeOrTheMinimum) {
    SetRange(1, 600);
    SetText(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(spin->Value(), GetParam().value);
    EXPECT_EQ(Text(), QString::fromUtf8(GetParam().text)) << "the typing is left as it is";
    // Leaving may rewrite the text, as "999" to "600", yet the value read afterwards must be the
    // one read before.
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(spin->Value(), GetParam().value) << "as leaving the field makes it";
}

// Text that is no whole 32-bit number reads as the minimum, 1, and a number out of range as the
// nearer bound. So "2147483647" still fits and gives 600, while "2147483648", one more, does not
// and gives 1. A leading $ marks hexadecimal: "$1E" is 30. The trailing space in "12 " is enough
// to make it unreadable.
INSTANTIATE_TEST_SUITE_P(Table, SpinEditValue,
                         ::testing::Values(ReadCase{"45", 45}, ReadCase{"abc", 1},
                                           ReadCase{"999", 600}, ReadCase{"", 1},
                                           ReadCase{"$1E", 30}, ReadCase{"+25", 25},
                                           ReadCase{"0", 1}, ReadCase{"-5", 1}, ReadCase{"1.5", 1},
                                           ReadCase{"12 ", 1}, ReadCase{"2147483648", 1},
                                           ReadCase{"2147483647", 600}, ReadCase{"-2147483648", 1},
                                           ReadCase{"$FFFFFFFF", 1}, ReadCase{"1", 1},
                                           ReadCase{"600", 600}, ReadCase{"\u00e9", 1}));

// The fields of the window, each at its own range, as the clock reads them
// mid-game with the typing unfinished.
struct RangeCase {
    std::int32_t minimum, maximum;
    const char* text;
    std::int32_t value;
};

// "-50" is a number and is held to 0 in the range 0..300, but kept as -50 in -300..300. A lone "-"
// is no number yet and gives the minimum. The last row reads the lowest 32-bit number without
// overflow.
TEST_F(SpinEditTest, EachRangeBoundsTheValue) {
    const RangeCase cases[] = {{0, 300, "-50", 0},      {0, 300, "555", 300},
                               {0, 300, "-", 0},        {10, 100, "3", 10},
                               {10, 100, "40", 40},     {1, 600, "0", 1},
                               {-300, 300, "-50", -50}, {IntMin, IntMax, "-2147483648", IntMin}};
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.text);
        SetRange(c.minimum, c.maximum);
        SetText(QString::fromLatin1(c.text));
        EXPECT_EQ(spin->Value(), c.value);
        EXPECT_EQ(Text(), QString::fromLatin1(c.text));
    }
}

// Unlike a change of range, SetValue() does replace the text, and with the clamped number: 700 is
// written as "100" and -3 as "10".
TEST_F(SpinEditTest, SetValueClampsAndWritesPlainDecimal) {
    SetRange(10, 100);
    const struct {
        std::int32_t set;
        const char* text;
    } cases[] = {{45, "45"},   {10, "10"}, {100, "100"},   {5, "10"},
                 {700, "100"}, {-3, "10"}, {IntMin, "10"}, {IntMax, "100"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        spin->SetValue(c.set);
        EXPECT_EQ(Text(), c.text);
    }
}

TEST_F(SpinEditTest, NegativeRangeWritesMinusSign) {
    SetRange(-300, 300);
    spin->SetValue(-25);
    EXPECT_EQ(Text(), "-25");
}

struct StepCase {
    std::int32_t minimum;
    std::int32_t maximum;
    std::int32_t step;
    const char* text;
    // Above zero steps up, otherwise down.
    int direction;
    const char* textAfter;
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.minimum << ".." << c.maximum << " step " << c.step << " \"" << c.text
        << (c.direction > 0 ? "\" up -> \"" : "\" down -> \"") << c.textAfter << '"';
}

class SpinEditStep : public SpinEditTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SpinEditStep, ByKeyAndByButton) {
    const StepCase& c = GetParam();
    SetRange(c.minimum, c.maximum, c.step);

    SetText(c.text);
    QTest::keyClick(spin, c.direction > 0 ? Qt::Key_Up : Qt::Key_Down);
    EXPECT_EQ(Text(), c.textAfter) << "key";

    // The key has already changed the text, so the button needs the same start again.
    SetText(c.text);
    ClickStepButton(spin, c.direction);
    EXPECT_EQ(Text(), c.textAfter) << "button";
}

// A step counts from the number as typed and clamps only the result: "999" down by 10 is 989, held
// to 100, where a step from the clamped 100 would give 90. Text that is no number counts as the
// minimum, so "abc" up gives 10 + 10 = 20. In the last two rows the sum leaves the 32-bit range,
// 2147483640 + 10 for one, and must stop at the limit instead of wrapping round.
INSTANTIATE_TEST_SUITE_P(
    Table, SpinEditStep,
    ::testing::Values(StepCase{10, 100, 10, "45", +1, "55"}, StepCase{10, 100, 10, "95", +1, "100"},
                      StepCase{10, 100, 10, "45", -1, "35"}, StepCase{10, 100, 10, "15", -1, "10"},
                      StepCase{10, 100, 10, "abc", +1, "20"},
                      StepCase{10, 100, 10, "999", -1, "100"},
                      StepCase{10, 100, 10, "+25", +1, "35"}, StepCase{1, 600, 1, "20", +1, "21"},
                      StepCase{IntMin, IntMax, 10, "2147483640", +1, "2147483647"},
                      StepCase{IntMin, IntMax, 10, "-2147483640", -1, "-2147483648"}));

TEST_F(SpinEditTest, SpinButtonStepsOnPressAndRepeatsAfter400ThenEvery100) {
    SetRange(10, 100, 10);
    // The delays, in milliseconds, are read from the style and not waited for. The field is passed
    // along because a style may answer differently for each widget.
    EXPECT_EQ(spin->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, spin),
              400);
    EXPECT_EQ(spin->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, spin), 100);
    spin->SetValue(40);
    const QPoint up = StepButtonCentre(spin, +1);
    QTest::mousePress(spin, Qt::LeftButton, {}, up);
    // Checked before the release: the press alone makes the step from 40 to 50, and the release
    // must not add another.
    EXPECT_EQ(Text(), "50");
    QTest::mouseRelease(spin, Qt::LeftButton, {}, up);
    EXPECT_EQ(Text(), "50");
}

TEST_F(SpinEditTest, SpinButtonTakesTheFocusToTheField) {
    // SetUp gave the field the focus, so it has to be moved away before the click can be seen to
    // bring it back.
    other->setFocus(Qt::TabFocusReason);
    ClickStepButton(spin, -1);
    EXPECT_TRUE(spin->hasFocus());
}

struct LeaveCase {
    const char* typed;
    const char* textAfter;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << '"' << c.typed << "\" -> \"" << c.textAfter << '"';
}

class SpinEditLeave : public SpinEditTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(SpinEditLeave, RewritesOnlyNumbersOutsideTheRange) {
    SetRange(1, 600);
    SetText(GetParam().typed);
    other->setFocus(Qt::TabFocusReason);
    // Unchanged text proves nothing unless the focus has really left.
    ASSERT_FALSE(spin->hasFocus());
    EXPECT_EQ(Text(), GetParam().textAfter);
}

// Only a readable number out of range is rewritten: "$FFF" is 4095 and becomes "600". Numbers
// within the range keep their form, such as the plus sign, the leading zero or the $. Text that is
// no number stays too, although Value() reads it as 1.
INSTANTIATE_TEST_SUITE_P(Table, SpinEditLeave,
                         ::testing::Values(LeaveCase{"700", "600"}, LeaveCase{"0", "1"},
                                           LeaveCase{"-5", "1"}, LeaveCase{"$FFF", "600"},
                                           LeaveCase{"+25", "+25"}, LeaveCase{"020", "020"},
                                           LeaveCase{"$1E", "$1E"}, LeaveCase{"abc", "abc"},
                                           LeaveCase{"", ""}, LeaveCase{"1.5", "1.5"}));

TEST_F(SpinEditTest, WindowDeactivationAndPopupsDoNotRewrite) {
    SetRange(1, 600);
    for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        SCOPED_TRACE(reason);
        SetText("700");
        // Sent by hand, so that the field sees the reason while the real focus stays where it is.
        // 700 is above the maximum, so a rewrite would show as "600".
        QFocusEvent focusOut(QEvent::FocusOut, reason);
        QApplication::sendEvent(spin, &focusOut);
        EXPECT_EQ(Text(), "700");
    }
    window.hide(); // as a minimised window is, and then shown again
    window.show();
    EXPECT_EQ(Text(), "700");
}

TEST_F(SpinEditTest, ChangingTheRangeLeavesTheText) {
    SetText("50");
    // Value() goes by the range at the time of reading: 50 reads as 10 within 0..10 and as 50
    // again once the maximum is 100, as the text was never changed.
    SetRange(0, 10);
    EXPECT_EQ(Text(), "50");
    EXPECT_EQ(spin->Value(), 10);
    SetRange(0, 100);
    EXPECT_EQ(Text(), "50");
    EXPECT_EQ(spin->Value(), 50);
    EXPECT_EQ(spin->value(), 50) << "Qt's own reading, which readers get";
}

TEST_F(SpinEditTest, DisabledFieldTakesNeitherTypingNorSteps) {
    SetText("12");
    spin->setEnabled(false);
    EXPECT_FALSE(spin->Editor()->isEnabled());
    QStyleOptionSpinBox drawn;
    // Fills in the state from the widget, from which a style decides whether to draw it as
    // disabled.
    drawn.initFrom(spin);
    EXPECT_FALSE(drawn.state.testFlag(QStyle::State_Enabled)) << "the step buttons look disabled";
    QTest::keyClick(spin, Qt::Key_5);
    QTest::keyClick(spin, Qt::Key_Up);
    ClickStepButton(spin, +1);
    ClickStepButton(spin, -1);
    // Called directly, as Qt's blocking of input to disabled widgets does not cover a plain call;
    // the field must refuse the step itself.
    spin->stepBy(1);
    EXPECT_EQ(Text(), "12");

    spin->setEnabled(true);
    drawn.initFrom(spin);
    EXPECT_TRUE(drawn.state.testFlag(QStyle::State_Enabled));
    // The same key now steps, so it was the disabling that held it back before.
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(Text(), "13");
}

TEST_F(SpinEditTest, TabOrderTreatsTheFieldAsOneControl) {
    // The two calls close a ring of two stops. If the inner line edit were a stop of its own, the
    // second Tab would land there and not on the other field.
    QWidget::setTabOrder(other, spin);
    QWidget::setTabOrder(spin, other);
    other->setFocus(Qt::TabFocusReason);
    // Keys go to whichever widget has the focus, as real typing does, so that each Tab starts
    // where the last one ended.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(spin->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), spin);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(spin->hasFocus());
}

// The field holds the focus and hands its keys to its text: the focus comes
// by Tab with the text selected, so that typing replaces it; the focus
// leaves with nothing selected.
TEST_F(SpinEditTest, TheFocusedFieldSelectsItsTextOnTabAndTakesTheKeys) {
    SetRange(1, 600);
    spin->SetValue(20);
    QWidget::setTabOrder(other, spin);
    other->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), spin);
    // Both can hold at once: hasFocus() on a widget with a focus proxy answers for the proxy, and
    // a spin box is the proxy of its line edit.
    EXPECT_TRUE(spin->Editor()->hasFocus());
    EXPECT_EQ(spin->Editor()->selectedText(), "20");
    // The 5 replaces the selected "20", Backspace then empties the field, and the 7 stands alone.
    // Had the selection been lost, digits of the 20 would remain.
    QTest::keyClick(spin, Qt::Key_5);
    QTest::keyClick(spin, Qt::Key_Backspace);
    QTest::keyClick(spin, Qt::Key_7);
    EXPECT_EQ(Text(), "7");
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(Text(), "8");
    QTest::keyClick(spin, Qt::Key_A);
    EXPECT_EQ(Text(), "8") << "a letter is refused";
    // Gives the field a selection to lose, without which the last check would pass in any case.
    spin->Editor()->selectAll();
    other->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(spin->Editor()->hasSelectedText());
}

TEST_F(SpinEditTest, StaysReadableAtItsPlacedSize) {
    SetRange(1, 600);
    // Three digits are the longest number this range can hold.
    spin->SetValue(600);
    const QLineEdit* editor = spin->Editor();
    EXPECT_TRUE(spin->rect().contains(editor->geometry()));
    EXPECT_GE(editor->height(), editor->fontMetrics().height());
    EXPECT_LT(StepButtonRect(spin, QStyle::SC_SpinBoxUp).bottom(),
              StepButtonRect(spin, QStyle::SC_SpinBoxDown).top());
    // The text area must end where the buttons begin, or long numbers would run beneath them.
    EXPECT_LE(editor->geometry().right(), StepButtonRect(spin, QStyle::SC_SpinBoxUp).left());
    // The line edit in a spin box has no frame, only its 2-pixel margins.
    EXPECT_GE(editor->width() - 4, editor->fontMetrics().horizontalAdvance("600"));
}

} // namespace
} // namespace tikora
