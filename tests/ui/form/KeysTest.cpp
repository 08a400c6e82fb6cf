// Which keys hand the move over, whatever has the focus, and what the
// focused control then does with the key.
#include "FormFixture.h"
#include "timer/MonotonicClock.h"
#include "ui/MessageBoxes.h"
#include "ui/controls/Beep.h"
#include "ui/controls/BevelPanel.h"
#include "ui/controls/Gauge.h"
#include "ui/controls/Label.h"
#include "ui/controls/Shape.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <functional>

namespace tikora::testing {
namespace {

// Where the focus rests when the key is pressed; KeySwitchTest::Target turns each value into its
// widget.
enum class Focus { Start, Play, Pause, SpinEdit1, SpinEdit3, CheckBox, Window };
// Running presses Start before the key; Stopped leaves the window as it opened. Keys hand the move
// over in both.
enum class Run { Stopped, Running };

// One key press on a fresh window. The name also becomes part of the test's name, so it must be
// unique and hold just letters, digits and underscores.
struct KeyCase {
    const char* name;
    Run run;
    Focus focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Whether the press is expected to hand the move from White to Black.
    bool switches;
};

#ifdef Q_OS_WIN
// Windows reports AltGr as Ctrl and Alt together, so a character with both modifiers has to count
// as typing there.
constexpr bool AltGrComesAsCtrlAlt = true;
#else
constexpr bool AltGrComesAsCtrlAlt = false;
#endif

// Backspace and Escape count as characters, Tab does not. Enter hands the move over unless a push
// button has the focus. Space on ButtonStart has its own test below, since the start it triggers
// puts White back on move and would hide the switch.
const KeyCase keyCases[] = {
    {"LetterOnStart", Run::Stopped, Focus::Start, Qt::Key_A, Qt::NoModifier, true},
    {"DigitOnStart", Run::Stopped, Focus::Start, Qt::Key_7, Qt::NoModifier, true},
    {"SpaceOnCheckBox", Run::Stopped, Focus::CheckBox, Qt::Key_Space, Qt::NoModifier, true},
    {"BackspaceInField", Run::Running, Focus::SpinEdit1, Qt::Key_Backspace, Qt::NoModifier, true},
    {"EscapeInField", Run::Running, Focus::SpinEdit1, Qt::Key_Escape, Qt::NoModifier, true},
    {"CtrlLetterInField", Run::Running, Focus::SpinEdit3, Qt::Key_B, Qt::ControlModifier, true},
    {"ShiftLetter", Run::Running, Focus::Play, Qt::Key_Q, Qt::ShiftModifier, true},
    {"PunctuationOnWindow", Run::Running, Focus::Window, Qt::Key_Comma, Qt::NoModifier, true},
    {"EnterInField", Run::Running, Focus::SpinEdit1, Qt::Key_Return, Qt::NoModifier, true},
    {"EnterOnCheckBox", Run::Stopped, Focus::CheckBox, Qt::Key_Return, Qt::NoModifier, true},
    {"EnterOnWindow", Run::Running, Focus::Window, Qt::Key_Enter, Qt::KeypadModifier, true},
    {"EnterOnButton", Run::Running, Focus::Pause, Qt::Key_Return, Qt::NoModifier, false},
    {"Tab", Run::Running, Focus::Play, Qt::Key_Tab, Qt::NoModifier, false},
    {"ShiftTab", Run::Running, Focus::SpinEdit1, Qt::Key_Backtab, Qt::ShiftModifier, false},
    {"AltLetter", Run::Running, Focus::Play, Qt::Key_A, Qt::AltModifier, false},
    // AltGr+Q on a German keyboard as Windows reports it: typing there, a
    // command where AltGr comes without modifiers.
    {"AltGrCharacterAsCtrlAlt", Run::Running, Focus::Play, Qt::Key_At,
     Qt::ControlModifier | Qt::AltModifier, AltGrComesAsCtrlAlt},
    {"CtrlAltDigit", Run::Running, Focus::Play, Qt::Key_1, Qt::ControlModifier | Qt::AltModifier,
     AltGrComesAsCtrlAlt},
    {"CtrlAltArrow", Run::Running, Focus::Play, Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier,
     false},
    {"ArrowInField", Run::Running, Focus::SpinEdit1, Qt::Key_Left, Qt::NoModifier, false},
    {"UpInField", Run::Running, Focus::SpinEdit3, Qt::Key_Up, Qt::NoModifier, false},
    {"FunctionKey", Run::Running, Focus::Play, Qt::Key_F2, Qt::NoModifier, false},
    {"ShiftAlone", Run::Running, Focus::Play, Qt::Key_Shift, Qt::ShiftModifier, false},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeyCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class FocusTest : public FormTest {
protected:
    QWidget* Target(Focus focus) {
        switch (focus) {
        case Focus::Start:
            return Find<Button>("ButtonStart");
        case Focus::Play:
            return Find<Button>("ButtonPlay");
        case Focus::Pause:
            return Find<Button>("Button4");
        case Focus::SpinEdit1:
            return Find<SpinEdit>("SpinEdit1");
        case Focus::SpinEdit3:
            return Find<SpinEdit>("SpinEdit3");
        case Focus::CheckBox:
            return Find<QCheckBox>("CheckBox40Moves");
        case Focus::Window:
            return form.get();
        }
        // Reached only with a value outside the enumeration; it gives every path a return value.
        return form.get();
    }
};

class KeySwitchTest : public FocusTest, public ::testing::WithParamInterface<KeyCase> {};

// Stopped, the key still asks for a switch, and the clock hands nothing over.
TEST_P(KeySwitchTest, SwitchesExactlyForCharacterKeys) {
    const KeyCase& c = GetParam();
    if (c.run == Run::Running) {
        Start();
    }
    Target(c.focus)->setFocus();
    ASSERT_EQ(SideToMove(), Side::White);
    const std::uint32_t requests = form->Engine().SwitchRequests();
    Type(c.key, c.modifiers);
    EXPECT_EQ(form->Engine().SwitchRequests(), requests + (c.switches ? 1 : 0));
    EXPECT_EQ(SideToMove(), c.switches && c.run == Run::Running ? Side::Black : Side::White);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeySwitchTest, ::testing::ValuesIn(keyCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct CommitCase {
    const char* name;
    Focus focus;
    const char* commit;  // UTF-8
    const char* preedit; // UTF-8
    bool switches;
    const char* fieldText; // the focused field's text after, if a field has the focus
};

void PrintTo(const CommitCase& c, std::ostream* os) {
    *os << c.name;
}

// A character composed of several keys, or committed by an input method,
// comes as one input method event with its text committed; what the input
// method still shows as pre-edit is no character yet.
class CommitSwitchTest : public FocusTest, public ::testing::WithParamInterface<CommitCase> {};

TEST_P(CommitSwitchTest, SwitchesOnceForEachCommit) {
    const CommitCase& c = GetParam();
    Start();
    Target(c.focus)->setFocus();
    const std::uint32_t before = form->Engine().SwitchRequests();
    QInputMethodEvent event(QString::fromUtf8(c.preedit), {});
    event.setCommitString(QString::fromUtf8(c.commit));
    QApplication::sendEvent(Focused(), &event);
    EXPECT_EQ(form->Engine().SwitchRequests(), before + (c.switches ? 1 : 0));
    EXPECT_EQ(SideToMove(), c.switches ? Side::Black : Side::White);
    if (c.fieldText != nullptr) {
        EXPECT_EQ(static_cast<SpinEdit*>(Target(c.focus))->Editor()->text(),
                  QString::fromUtf8(c.fieldText));
    }
}

const CommitCase commitCases[] = {
    {"ComposedOnWindow", Focus::Window, "\u0153", "", true, nullptr},     // œ
    {"ComposedOnSwitchButton", Focus::Play, "\u00ea", "", true, nullptr}, // ê
    {"ComposedOnCheckBox", Focus::CheckBox, "\u00ea", "", true, nullptr},
    {"ComposedInField", Focus::SpinEdit1, "\u00ea", "", true, "20"},
    {"KanjiInField", Focus::SpinEdit3, "\u8d64", "", true, "0"},               // 赤
    {"TwoCharactersAtOnce", Focus::Window, "\u3042\u304b", "", true, nullptr}, // あか
    {"DigitInField", Focus::SpinEdit3, "5", "", true, "05"},
    {"PreeditOnWindow", Focus::Window, "", "\u3042", false, nullptr},
    {"PreeditInField", Focus::SpinEdit1, "", "\u3042\u304b", false, "20"},
};

INSTANTIATE_TEST_SUITE_P(Commits, CommitSwitchTest, ::testing::ValuesIn(commitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The platform composes characters only for a focus that takes input
// methods; any other gets the keys of a sequence one by one.
TEST_F(FormTest, TheWindowAndEveryControlTakeInputMethods) {
    std::vector<QWidget*> widgets = form->FocusOrder();
    widgets.push_back(form.get());
    for (QWidget* widget : widgets) {
        SCOPED_TRACE(widget->objectName().toStdString());
        widget->setEnabled(true);
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QApplication::sendEvent(widget, &query);
        EXPECT_TRUE(query.value(Qt::ImEnabled).toBool());
    }
}

TEST_F(FormTest, DigitInAFieldSwitchesAndEditsTheField) {
    Start();
    Find<SpinEdit>("SpinEdit3")->setFocus();
    Find<SpinEdit>("SpinEdit3")->Editor()->selectAll();
    Type(Qt::Key_5);
    EXPECT_EQ(SideToMove(), Side::Black);
    EXPECT_EQ(Find<SpinEdit>("SpinEdit3")->Editor()->text(), "5");
}

TEST_F(FormTest, IncrementTypedIsReadAfterTheSwitchItTriggers) {
    Start();
    Find<SpinEdit>("SpinEdit3")->setFocus();
    Find<SpinEdit>("SpinEdit3")->Editor()->selectAll();
    Type(Qt::Key_5);
    EXPECT_EQ(TimeLeft(Side::White), 12000) << "the switch came before the digit reached the field";
    Ticks(10);
    Type(Qt::Key_A);
    EXPECT_EQ(TimeLeft(Side::Black), 12000 - 10 + 50);
}

TEST_F(FormTest, LetterInAFieldSwitchesAndIsRefusedWithABeep) {
    Start();
    Find<SpinEdit>("SpinEdit1")->setFocus();
    const int beeps = BeepCount();
    Type(Qt::Key_Q);
    EXPECT_EQ(SideToMove(), Side::Black);
    EXPECT_EQ(Find<SpinEdit>("SpinEdit1")->Editor()->text(), "20");
    EXPECT_EQ(BeepCount(), beeps + 1);
}

TEST_F(FormTest, SpaceOnTheSwitchButtonSwitchesOnceThroughTheGuard) {
    Start();
    Find<Button>("ButtonPlay")->setFocus();
    Type(Qt::Key_Space); // the key switches, the button's release is dropped by the guard
    EXPECT_EQ(SideToMove(), Side::Black);
    EXPECT_EQ(form->Engine().State().SwitchGuard, SwitchGuardTicks);
}

TEST_F(FormTest, SpaceOnStartSwitchesThenStarts) {
    Find<Button>("ButtonStart")->setFocus();
    Type(Qt::Key_Space);
    EXPECT_FALSE(form->Engine().Flags().Stopped);
    EXPECT_EQ(SideToMove(), Side::White) << "a key while stopped hands nothing over";
    EXPECT_EQ(form->Engine().State().SwitchGuard, 0);
}

// In a running game Space on a focused button is a character first: it
// hands the move over, and then the button does what it does.
TEST_F(FormTest, SpaceOnARunButtonSwitchesThenPressesIt) {
    const struct {
        const char* button;
        bool stopped, paused;
    } cases[] = {{"Button4", false, true}, {"ButtonStop", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Start();
        Find<Button>(c.button)->setFocus();
        Type(Qt::Key_Space);
        EXPECT_EQ(SideToMove(), Side::Black);
        EXPECT_EQ(TimeLeft(Side::White), 12000);
        EXPECT_EQ(form->Engine().Flags().Stopped, c.stopped);
        EXPECT_EQ(form->Engine().Flags().Paused, c.paused);
        Click(Find<Button>("ButtonStop"));
        ASSERT_TRUE(form->Engine().Flags().Stopped);
    }
}

TEST_F(FormTest, HeldKeySwitchesOnlyOnItsFirstPress) {
    Start();
    Find<SpinEdit>("SpinEdit3")->setFocus();
    Find<SpinEdit>("SpinEdit3")->Editor()->selectAll();
    Type(Qt::Key_1);
    Ticks(10);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"), true);
    QApplication::sendEvent(Focused(), &repeat);
    EXPECT_EQ(SideToMove(), Side::Black) << "a repeat is not a move";
    EXPECT_EQ(Find<SpinEdit>("SpinEdit3")->Editor()->text(), "11") << "but it still types";
}

// A key as the platform sends it: with its scan code, and marked as a repeat
// where the platform marks it.
void SendKey(QWidget* receiver, QEvent::Type type, Qt::Key key, quint32 scanCode, bool repeat) {
    QKeyEvent event(type, key, Qt::NoModifier, scanCode, 0, 0, QString(QChar(key)).toLower(),
                    repeat);
    QApplication::sendEvent(receiver, &event);
}

constexpr quint32 ScanCode1 = 10; // the 1 key on X11
constexpr quint32 ScanCodeA = 38; // the A key on X11

// X11's detectable auto-repeat sends a held key's repeats as presses alone,
// none marked: only the press after its release is a move.
TEST_F(FormTest, AKeyHeldSwitchesOnceThoughItsRepeatsComeUnmarked) {
    Start();
    Find<SpinEdit>("SpinEdit3")->setFocus();
    Find<SpinEdit>("SpinEdit3")->Editor()->selectAll();
    SendKey(Focused(), QEvent::KeyPress, Qt::Key_1, ScanCode1, false);
    Ticks(10);
    SendKey(Focused(), QEvent::KeyPress, Qt::Key_1, ScanCode1, false);
    SendKey(Focused(), QEvent::KeyPress, Qt::Key_1, ScanCode1, false);
    EXPECT_EQ(SideToMove(), Side::Black) << "a repeat is not a move";
    EXPECT_EQ(Find<SpinEdit>("SpinEdit3")->Editor()->text(), "111") << "but it still types";
    SendKey(Focused(), QEvent::KeyRelease, Qt::Key_1, ScanCode1, false);
    SendKey(Focused(), QEvent::KeyPress, Qt::Key_1, ScanCode1, false);
    EXPECT_EQ(SideToMove(), Side::White) << "a press after the release is";
}

// A dead key or the Compose key starts a character and types nothing yet:
// the platform's input context keeps the key when the focus takes input
// methods, and passes it on without text when it does not.
TEST_F(FormTest, TheFirstKeyOfAComposedCharacterDoesNotSwitch) {
    Start();
    for (QWidget* focus :
         {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(Find<SpinEdit>("SpinEdit1"))}) {
        focus->setFocus();
        for (const Qt::Key key : {Qt::Key_Dead_Circumflex, Qt::Key_Multi_key}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString());
            QApplication::sendEvent(Focused(), &press);
            EXPECT_EQ(SideToMove(), Side::White) << key;
        }
    }
}

// The release of a key let go while another window was active went there.
TEST_F(FormTest, AKeyHeldAcrossAnotherWindowIsNewWhenTheWindowIsBack) {
    Start();
    SendKey(Focused(), QEvent::KeyPress, Qt::Key_A, ScanCodeA, false);
    ASSERT_EQ(SideToMove(), Side::Black);
    Ticks(10);
    Reactivate();
    SendKey(Focused(), QEvent::KeyPress, Qt::Key_A, ScanCodeA, false);
    EXPECT_EQ(SideToMove(), Side::White);
}

// What the screen shows while paused or stopped is what the clock holds: a
// key then hands nothing over, as the greyed switch button says.
TEST_F(FormTest, KeysSwitchOnlyWhileTheClockRuns) {
    Find<Button>("ButtonStart")->setFocus();
    Type(Qt::Key_A); // before the first Start
    EXPECT_EQ(SideToMove(), Side::White);
    Start();
    Ticks(20);
    Click(Find<Button>("Button4")); // paused, the focus rests on the window
    const ClockState paused = form->Engine().State();
    Type(Qt::Key_A);
    EXPECT_EQ(form->Engine().State().SideToMove, Side::White);
    EXPECT_EQ(form->Engine().State().TimeLeft, paused.TimeLeft);
    EXPECT_EQ(form->Engine().State().SwitchGuard, paused.SwitchGuard);
    EXPECT_TRUE(form->Engine().Flags().Paused);
    Click(Find<Button>("Button5")); // Continue
    Type(Qt::Key_A);
    EXPECT_EQ(SideToMove(), Side::Black);
    Ticks(10);
    Click(Find<Button>("ButtonStop"));
    const ClockState stopped = form->Engine().State();
    Type(Qt::Key_A);
    EXPECT_EQ(form->Engine().State().SideToMove, Side::Black);
    EXPECT_EQ(form->Engine().State().TimeLeft, stopped.TimeLeft);
    EXPECT_EQ(form->Engine().State().MoveCount, stopped.MoveCount);
}

TEST_F(FormTest, MouseSwitchesOnlyOnTheEnabledSwitchButton) {
    Click(Find<Button>("ButtonPlay")); // disabled while stopped
    EXPECT_EQ(SideToMove(), Side::White);
    Start();
    for (QWidget* w : std::initializer_list<QWidget*>{
             Find<BevelPanel>("PanelBlack"), Find<BevelPanel>("PanelWhite"),
             Find<Label>("LabelTimeWhite"), Find<Label>("LabelTimeBlack"),
             Find<Gauge>("GaugeWhite"), Find<Gauge>("GaugeBlack"), Find<Shape>("ShapeWhite"),
             Find<Label>("Labelmoves"), Find<BevelPanel>("Panel1")}) {
        Click(w);
        EXPECT_EQ(SideToMove(), Side::White) << w->objectName().toStdString();
    }
    Click(Find<Button>("ButtonPlay"));
    EXPECT_EQ(SideToMove(), Side::Black);
}

// Qt offers a key that a control ignores to each of its parents in turn, and
// the key preview sees every offer. Counted at the engine, since the switch
// guard would swallow a second switch and hide it.
TEST_F(FormTest, AKeyOfferedToEveryParentSwitchesOnce) {
    Start();
    Find<Button>("ButtonPlay")->setFocus(); // a push button ignores letters
    const std::uint32_t before = form->Engine().SwitchRequests();
    Type(Qt::Key_A);
    EXPECT_EQ(form->Engine().SwitchRequests(), before + 1);
}

// A way to open one of the program's boxes. The title has to equal the box's window title, as
// ModalBoxes matches by it, and show is expected to return only once the box is answered.
struct OtherWindowCase {
    const char* name;
    const char* title;
    std::function<void(QWidget*)> show;
};

void PrintTo(const OtherWindowCase& c, std::ostream* os) {
    *os << c.name;
}

// On the real clock, so that the running game ticks on while a box stands.
class KeysInOtherWindows : public FormTest, public ::testing::WithParamInterface<OtherWindowCase> {
protected:
    // The clock must be chosen before the base SetUp, which creates the window and hands it the
    // clock.
    void SetUp() override {
        tickClock = &SystemClock();
        FormTest::SetUp();
    }
};

// While a box of the program is active the keys are the box's; the clock runs
// on and a key typed there is no move. The box stands half a second, as a
// person reads it, before the keys come; Space, its last key, answers it.
TEST_P(KeysInOtherWindows, DoNotSwitch) {
    Start();
    const std::uint32_t before = form->Engine().SwitchRequests();
    const std::int32_t whiteBefore = TimeLeft(Side::White);
    std::int32_t whiteWhileOpen = 0;
    bool typed = false;
    boxes.Expect({QString::fromLatin1(GetParam().title), std::chrono::seconds(10), QMessageBox::Ok,
                  [&](QMessageBox* box) {
                      QTest::qWait(500);
                      whiteWhileOpen = TimeLeft(Side::White);
                      ASSERT_TRUE(QTest::qWaitFor([this, box] {
                          return box->isActiveWindow() && Focused()->window() == box;
                      }));
                      for (const Qt::Key key : {Qt::Key_A, Qt::Key_7, Qt::Key_Space}) {
                          QTest::keyClick(Focused(), key);
                      }
                      typed = true;
                  }});
    GetParam().show(form.get());
    ASSERT_TRUE(boxes.WaitUntilAnswered());
    EXPECT_TRUE(typed);
    EXPECT_LT(whiteWhileOpen, whiteBefore) << "White's clock ran while the box stood";
    EXPECT_EQ(form->Engine().SwitchRequests(), before);
    EXPECT_EQ(SideToMove(), Side::White);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, KeysInOtherWindows,
    ::testing::Values(
        OtherWindowCase{"TimeOutBox", TimeOutCaption,
                        [](QWidget* parent) { OpenTimeOutBox(parent, QStringLiteral("x")); }},
        OtherWindowCase{"ErrorBox", "Tikora",
                        [](QWidget* parent) { OpenErrorBox(parent, QStringLiteral("x")); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tikora::testing
