// Which keys hand the move over, whatever has the focus, and what the
// focused control then does with the key.
#include "FormFixture.h"
#include "ui/controls/Beep.h"
#include "ui/controls/BevelPanel.h"
#include "ui/controls/Gauge.h"
#include "ui/controls/Label.h"
#include "ui/controls/Shape.h"

#include <QKeyEvent>

namespace tikora::testing {
namespace {

enum class Focus { Start, Play, Pause, SpinEdit1, SpinEdit3, CheckBox, Window };
enum class Run { Stopped, Running };

struct KeyCase {
    const char* name;
    Run run;
    Focus focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool switches;
};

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
    // AltGr+Q on a German keyboard, as Windows reports it.
    {"AltGrCharacterAsCtrlAlt", Run::Running, Focus::Play, Qt::Key_At,
     Qt::ControlModifier | Qt::AltModifier, true},
    {"CtrlAltArrow", Run::Running, Focus::Play, Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier,
     false},
    {"ArrowInField", Run::Running, Focus::SpinEdit1, Qt::Key_Left, Qt::NoModifier, false},
    {"UpInField", Run::Running, Focus::SpinEdit3, Qt::Key_Up, Qt::NoModifier, false},
    {"FunctionKey", Run::Running, Focus::Play, Qt::Key_F2, Qt::NoModifier, false},
    {"ShiftAlone", Run::Running, Focus::Play, Qt::Key_Shift, Qt::ShiftModifier, false},
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class KeySwitchTest : public FormTest, public ::testing::WithParamInterface<KeyCase> {
protected:
    QWidget* Target(Focus focus) {
        switch (focus) {
        case Focus::Start:
            return form->ButtonStart;
        case Focus::Play:
            return form->ButtonPlay;
        case Focus::Pause:
            return form->Button4;
        case Focus::SpinEdit1:
            return form->SpinEdit1;
        case Focus::SpinEdit3:
            return form->SpinEdit3;
        case Focus::CheckBox:
            return form->CheckBox40Moves;
        case Focus::Window:
            return form.get();
        }
        return form.get();
    }
};

TEST_P(KeySwitchTest, SwitchesExactlyForCharacterKeys) {
    const KeyCase& c = GetParam();
    if (c.run == Run::Running) {
        Start();
    }
    Target(c.focus)->setFocus();
    ASSERT_EQ(SideToMove(), White);
    Type(c.key, c.modifiers);
    EXPECT_EQ(SideToMove(), c.switches ? Black : White);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeySwitchTest, ::testing::ValuesIn(keyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, DigitInAFieldSwitchesAndEditsTheField) {
    Start();
    form->SpinEdit3->setFocus();
    form->SpinEdit3->Editor()->selectAll();
    Type(Qt::Key_5);
    EXPECT_EQ(SideToMove(), Black);
    EXPECT_EQ(form->SpinEdit3->Editor()->text(), "5");
}

TEST_F(FormTest, IncrementTypedIsReadAfterTheSwitchItTriggers) {
    Start();
    form->SpinEdit3->setFocus();
    form->SpinEdit3->Editor()->selectAll();
    Type(Qt::Key_5);
    EXPECT_EQ(TimeLeft(White), 12000) << "the switch came before the digit reached the field";
    Ticks(10);
    Type(Qt::Key_A);
    EXPECT_EQ(TimeLeft(Black), 12000 - 10 + 50);
}

TEST_F(FormTest, LetterInAFieldSwitchesAndIsRefusedWithABeep) {
    Start();
    form->SpinEdit1->setFocus();
    const int beeps = BeepCount();
    Type(Qt::Key_Q);
    EXPECT_EQ(SideToMove(), Black);
    EXPECT_EQ(form->SpinEdit1->Editor()->text(), "20");
    EXPECT_EQ(BeepCount(), beeps + 1);
}

TEST_F(FormTest, SpaceOnTheSwitchButtonSwitchesOnceThroughTheGuard) {
    Start();
    form->ButtonPlay->setFocus();
    Type(Qt::Key_Space); // the key switches, the button's release is dropped by the guard
    EXPECT_EQ(SideToMove(), Black);
    EXPECT_EQ(form->Engine().State().SwitchGuard, SwitchGuardTicks);
}

TEST_F(FormTest, SpaceOnStartSwitchesThenStarts) {
    form->ButtonStart->setFocus();
    Type(Qt::Key_Space);
    EXPECT_FALSE(form->Engine().Flags().Stopped);
    EXPECT_EQ(SideToMove(), White) << "Start reset the switch the key made";
}

TEST_F(FormTest, HeldKeySwitchesOnlyOnItsFirstPress) {
    Start();
    form->SpinEdit3->setFocus();
    form->SpinEdit3->Editor()->selectAll();
    Type(Qt::Key_1);
    Ticks(10);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"), true);
    QApplication::sendEvent(Focused(), &repeat);
    EXPECT_EQ(SideToMove(), Black) << "a repeat is not a move";
    EXPECT_EQ(form->SpinEdit3->Editor()->text(), "11") << "but it still types";
}

TEST_F(FormTest, KeysSwitchInEveryRunState) {
    form->ButtonStart->setFocus();
    Type(Qt::Key_A); // stopped
    EXPECT_EQ(SideToMove(), Black);
    Start();
    Click(form->Button4); // paused, the focus rests on the window
    Type(Qt::Key_A);
    EXPECT_EQ(SideToMove(), Black);
    EXPECT_FALSE(form->Engine().Flags().Stopped);
}

TEST_F(FormTest, MouseSwitchesOnlyOnTheEnabledSwitchButton) {
    Click(form->ButtonPlay); // disabled while stopped
    EXPECT_EQ(SideToMove(), White);
    Start();
    for (QWidget* w :
         std::initializer_list<QWidget*>{form->PanelBlack, form->PanelWhite, form->LabelTimeWhite,
                                         form->LabelTimeBlack, form->GaugeWhite, form->GaugeBlack,
                                         form->ShapeWhite, form->Labelmoves, form->Panel1}) {
        Click(w);
        EXPECT_EQ(SideToMove(), White) << w->objectName().toStdString();
    }
    Click(form->ButtonPlay);
    EXPECT_EQ(SideToMove(), Black);
}

} // namespace
} // namespace tikora::testing
